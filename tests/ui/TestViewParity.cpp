// The window and borewise-batch agree: every row the batch tool sizes, entered into a fresh
// window as a user would (options clicked, drop-down rows picked from their lists, numbers typed
// key by key, in the order the batch tool applies a row), ends with the result, beta, bore,
// message, message colour, warnings and notices the batch tool writes for it.

#include "batch/BatchRow.h"
#include "tests/ui/ViewTest.h"
#include "units/PipeSchedule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

using namespace borewise;
using namespace borewise::batch;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

struct BatchCase {
    QString name;
    Header header;
    std::vector<std::string> record;
    RowOutput batch;
};

std::vector<BatchCase> ReadCases(const QString& path)
{
    std::vector<BatchCase> cases;
    std::FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in)
        qFatal("cannot read %s", qPrintable(path));
    CsvReader reader(in);
    std::vector<std::string> record;
    Header header;
    QString error;
    if (reader.Next(record) && header.Parse(record, error)) {
        while (reader.Next(record)) {
            BatchCase c{QFileInfo(path).fileName(), header, record, RunRow(header, record)};
            c.name += u'/' + c.batch.tag;
            cases.push_back(std::move(c));
        }
    }
    std::fclose(in);
    return cases;
}

// The cell of a column, absent when empty or missing (as the batch tool reads it).
std::optional<QString> CellOf(const BatchCase& c, Column column)
{
    const int at = c.header.Position(column);
    if (at < 0 || std::size_t(at) >= c.record.size() || c.record[std::size_t(at)].empty())
        return std::nullopt;
    return QString::fromUtf8(c.record[std::size_t(at)]);
}

// The index of `words` a cell names without regard to case, `fallback` when it is absent.
int WordOf(const BatchCase& c, Column column, const QStringList& words, int fallback)
{
    const std::optional<QString> cell = CellOf(c, column);
    if (!cell)
        return fallback;
    for (int i = 0; i < words.size(); ++i) {
        if (cell->trimmed().compare(words[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return fallback;
}

// The row of a drop-down that shows `text`: exact, or else the one row equal to it without
// regard to case and surrounding blanks.
int RowShowing(const QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text)
            return i;
    }
    int found = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            if (found >= 0)
                return -1;
            found = i;
        }
    }
    return found;
}

// A user entering one batch row into the window.
class User {
public:
    User(ShownWindow& w, const BatchCase& c) : w_(w), c_(c) {}

    void Click(ControlId id)
    {
        QWidget* widget = w_.view->Widget(id);
        QVERIFY2(widget->isVisible() && widget->isEnabled(), w_.form.Find(id) ? qPrintable(Name(id)) : "?");
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
        QCoreApplication::processEvents();
    }

    // Opens the drop-down with the mouse and clicks its row.
    void Pick(ControlId id, int row)
    {
        auto* combo = w_.widget<QComboBox>(id);
        QVERIFY2(combo->isVisible() && combo->isEnabled(), qPrintable(Name(id)));
        QVERIFY2(row >= 0 && row < combo->count(), qPrintable(Name(id)));
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, QPoint(combo->width() - 6, combo->height() / 2));
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY2(list->isVisible(), qPrintable(Name(id)));
        const QModelIndex index = combo->model()->index(row, combo->modelColumn());
        list->scrollTo(index);
        // The middle of the row where the list shows it (a row may be wider than the list).
        const QPoint at(list->viewport()->width() / 2, list->visualRect(index).center().y());
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY2(!list->isVisible(), qPrintable(Name(id)));
        QCOMPARE(combo->currentIndex(), row);
        QCoreApplication::processEvents();
    }

    // Picks the row of a unit column's text, when the cell has one.
    void PickUnit(ControlId id, Column column, bool used = true)
    {
        const std::optional<QString> cell = CellOf(c_, column);
        if (!cell || !used)
            return;
        const int row = RowShowing(w_.widget<QComboBox>(id), *cell);
        QVERIFY2(row >= 0, qPrintable(*cell));
        Pick(id, row);
    }

    // Clicks into the field (the whole text is selected) and types the cell key by key, in the
    // locale's number format.
    void Type(ControlId id, Column column, bool used = true)
    {
        const std::optional<QString> cell = CellOf(c_, column);
        if (!cell || !used)
            return;
        auto* edit = w_.widget<QLineEdit>(id);
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()) {
            qInfo("%s: no typing into %s", qPrintable(c_.name), qPrintable(Name(id)));
            return;
        }
        const QPoint at(5, edit->height() / 2);
        // The field is not covered where the user clicks.
        QWidget* top = w_.view->childAt(edit->mapTo(w_.view.get(), at));
        QVERIFY2(top == edit || edit->isAncestorOf(top), qPrintable(Name(id)));
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        QCOMPARE(edit->selectedText(), edit->text());
        QTest::keyClicks(edit, Loc(*cell));
        QCoreApplication::processEvents();
    }

    QString Name(ControlId id) const
    {
        const ControlDesign* d = AnyDesign(id);
        return d ? QString::fromLatin1(d->name) : QString();
    }

private:
    ShownWindow& w_;
    const BatchCase& c_;
};

enum { Liquid, Steam, Gas };
enum { FlowMode, DeltaPMode, BetaMode };

// The row entered in the order the batch tool applies it: flow type, mode and options, the
// units, the pipe, then the values.
void EnterRow(ShownWindow& w, const BatchCase& c)
{
    User user(w, c);
    frmBorewise& form = w.form;
    const int type = WordOf(c, Column::flow_type, {u"liquid"_s, u"steam"_s, u"gas"_s}, Gas);
    const int mode = WordOf(c, Column::calculate, {u"flow"_s, u"dp"_s, u"beta"_s}, BetaMode);
    const bool liquid = type == Liquid, steam = type == Steam, gas = type == Gas;

    user.Click(liquid ? ControlId::optLiquid : steam ? ControlId::optSteam : ControlId::optGas);
    user.Click(mode == FlowMode     ? ControlId::optCalcFR
               : mode == DeltaPMode ? ControlId::optCalcDP
                                    : ControlId::optCalcBeta);
    const auto option = [&](bool applies, Column column, const QStringList& words,
                            std::initializer_list<ControlId> options) {
        if (applies && CellOf(c, column))
            user.Click(*(options.begin() + WordOf(c, column, words, 0)));
    };
    option(liquid, Column::sg_source, {u"user"_s, u"density"_s}, {ControlId::optSgUser, ControlId::optSgCalc});
    option(steam, Column::steam_state, {u"saturated"_s, u"superheated"_s},
           {ControlId::optSaturated, ControlId::optSuperheated});
    option(steam, Column::density_source, {u"user"_s, u"table"_s}, {ControlId::optSteamUser, ControlId::optSteamTbl});
    option(gas, Column::temperature_scale, {u"F"_s, u"C"_s}, {ControlId::optDegF, ControlId::optDegC});
    option(steam || gas, Column::pressure_ref, {u"gauge"_s, u"absolute"_s},
           {ControlId::optPgauge, ControlId::optPabsolute});
    option(gas, Column::compressibility, {u"none"_s, u"density"_s, u"zf"_s},
           {ControlId::optCompCorrNone, ControlId::optCompDensity, ControlId::optCompZf});
    if (QTest::currentTestFailed())
        return;

    user.PickUnit(ControlId::cboFlowUnit, Column::flow_unit);
    user.PickUnit(ControlId::cboTimeUnit, Column::time_unit);
    user.PickUnit(ControlId::cboDeltaPunit, Column::dp_unit);
    user.PickUnit(ControlId::cboPressUnit, Column::pressure_unit, steam || gas);
    user.PickUnit(ControlId::cboDensityUnit, Column::density_unit, (liquid && form.optSgCalc.value) || steam);
    user.PickUnit(ControlId::cboZfDensityUnit, Column::zf_density_unit, gas && form.optCompDensity.value);
    user.PickUnit(ControlId::cboPipeIDUnit, Column::pipe_id_unit);
    user.PickUnit(ControlId::cboOriBoreUnit, Column::bore_unit);
    if (QTest::currentTestFailed())
        return;

    const QString size = CellOf(c, Column::nominal_size).value_or(u"2"_s).trimmed();
    user.Pick(ControlId::cboNomSize, NomSizeIndex(size));
    auto* pipe = w.widget<QComboBox>(ControlId::cboPipeID);
    const std::optional<QString> schedule = CellOf(c, Column::schedule);
    if (const std::optional<QString> pipeID = CellOf(c, Column::pipe_id)) {
        w.platform.inputAnswers << pipeID->trimmed();
        user.Pick(ControlId::cboPipeID, pipe->count() - 1);
    } else {
        // The batch tool finds a schedule among the size's designations, in the list's order.
        const QStringList designations = ScheduleDesignations(size);
        int row = 0;
        if (schedule) {
            row = int(designations.indexOf(*schedule));
            for (int i = 0; row < 0 && i < designations.size(); ++i) {
                if (designations[i].trimmed().compare(schedule->trimmed(), Qt::CaseInsensitive) == 0)
                    row = i;
            }
        }
        user.Pick(ControlId::cboPipeID, row);
    }
    if (QTest::currentTestFailed())
        return;

    const bool densityUsed = (liquid && form.optSgCalc.value) || (steam && !form.optSteamTbl.value);
    user.Type(ControlId::txtFlow, Column::flow, mode != FlowMode);
    user.Type(ControlId::txtDeltaP, Column::dp, mode != DeltaPMode);
    user.Type(ControlId::txtBeta, Column::beta, mode != BetaMode);
    user.Type(ControlId::txtOriBoreDia, Column::bore, mode != BetaMode);
    user.Type(ControlId::txtSGf, Column::sg_flowing, liquid && !form.optSgCalc.value);
    user.Type(ControlId::txtSGb, Column::sg_base, liquid && form.txtSGb.visible);
    user.Type(ControlId::txtDensity, Column::density, densityUsed);
    user.Type(ControlId::txtTf, Column::temperature, gas);
    user.Type(ControlId::txtPf, Column::pressure, steam || gas);
    user.Type(ControlId::txtGasSGb, Column::gas_sg, gas);
    user.Type(ControlId::txtZf, Column::zf, gas && form.txtZf.visible);
}

QString ColourName(const QWidget* w)
{
    const QColor shown = w->palette().color(QPalette::Window);
    for (const auto& [colour, name] : {std::pair{Colour::Red, "red"}, std::pair{Colour::Yellow, "yellow"}}) {
        const Rgb rgb = ToRgb(colour);
        if (w->autoFillBackground() && shown == QColor(rgb.r, rgb.g, rgb.b))
            return QString::fromLatin1(name);
    }
    return u"grey"_s;
}

// What the window shows at the end, as the batch tool's output cells.
RowOutput Shown(ShownWindow& w, const BatchCase& c)
{
    const int mode = WordOf(c, Column::calculate, {u"flow"_s, u"dp"_s, u"beta"_s}, BetaMode);
    const auto text = [&](ControlId id) { return w.widget<QLineEdit>(id)->text(); };
    RowOutput out;
    out.tag = c.batch.tag;
    out.result = text(mode == FlowMode     ? ControlId::txtFlow
                      : mode == DeltaPMode ? ControlId::txtDeltaP
                                           : ControlId::txtBeta);
    out.beta = text(ControlId::txtBeta);
    out.bore = text(ControlId::txtOriBoreDia);
    const QWidget* message = w.widget(ControlId::lblMsg);
    out.message = w.widget<QLabel>(ControlId::lblMsg)->text();
    out.messageColour = ColourName(message);
    out.plateDeflectionWarning = w.widget(ControlId::fraPlateThicknessWarning)->isVisible() ? u"yes"_s : u"no"_s;
    const QWidget* zf = w.widget(ControlId::fraZfCompWarning);
    out.compressibilityWarning = !w.widget<QRadioButton>(ControlId::optGas)->isChecked() || !zf->isVisible()
                                     ? u"none"_s
                                     : ColourName(zf) == u"red" ? u"red"_s
                                                                : u"yellow"_s;
    out.notice = w.platform.BoxTitles().join(u"; "_s);
    return out;
}

// Every number of a text in the running locale's format.
QString NumbersInLocale(const QString& text)
{
    static const QRegularExpression number(u"\\d[\\d,]*(\\.\\d+)?"_s);
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
        out += text.mid(at, m.capturedStart() - at);
        out += Loc(m.capturedView());
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The batch tool's cells in the running locale's number format. The window writes the numbers
// of most messages in the user's format (the batch tool in its English one), but some messages
// are fixed texts with numbers in them: a message matches in either form.
RowOutput InLocale(RowOutput row, const QString& shownMessage)
{
    row.result = Loc(row.result);
    row.beta = Loc(row.beta);
    row.bore = Loc(row.bore);
    if (shownMessage == NumbersInLocale(row.message))
        row.message = shownMessage;
    return row;
}

}  // namespace

Q_DECLARE_METATYPE(const BatchCase*)

class TestViewParity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsBatch_data();
    void sameAsBatch();

private:
    std::vector<BatchCase> cases_;
};

void TestViewParity::initTestCase()
{
    // The batch tool sizes its rows in its English locale.
    const ScopedLocale english(enUS);
    QStringList files{QStringLiteral(BOREWISE_SOURCE_DIR "/examples/plates.csv")};
    QDir cases(QStringLiteral(BOREWISE_SOURCE_DIR "/tests/batch/cases"));
    for (const QString& name : cases.entryList({u"*.csv"_s}, QDir::Files, QDir::Name)) {
        if (!name.endsWith(u".expected.csv"_s) && !name.endsWith(u".actual.csv"_s))
            files << cases.filePath(name);
    }
    for (const QString& file : files) {
        for (BatchCase& c : ReadCases(file)) {
            if (c.batch.error.isEmpty())
                cases_.push_back(std::move(c));
        }
    }
    QVERIFY(cases_.size() >= 40);
}

void TestViewParity::sameAsBatch_data()
{
    QTest::addColumn<const BatchCase*>("row");
    for (const BatchCase& c : cases_)
        QTest::newRow(qPrintable(c.name)) << &c;
}

void TestViewParity::sameAsBatch()
{
    QFETCH(const BatchCase*, row);
    ShownWindow w;
    EnterRow(w, *row);
    if (QTest::currentTestFailed())
        return;
    const RowOutput shown = Shown(w, *row), batch = InLocale(row->batch, shown.message);
    QCOMPARE(QString::fromStdString(FormatRow(shown)), QString::fromStdString(FormatRow(batch)));
}

QTEST_MAIN(TestViewParity)
#include "TestViewParity.moc"
