#include "batch/BatchRow.h"

#include "batch/MethodSheetColumns.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QSize>

#include <algorithm>
#include <bitset>

namespace borewise::batch {

using namespace Qt::StringLiterals;

namespace {

constexpr const char* ColumnNames[] = {
    "tag", "flow_type", "calculate", "flow", "flow_unit", "time_unit", "dp", "dp_unit", "beta", "bore", "bore_unit",
    "nominal_size", "schedule", "pipe_id", "pipe_id_unit", "sg_source", "sg_flowing", "sg_base", "density",
    "density_unit", "steam_state", "density_source", "temperature", "temperature_scale", "pressure", "pressure_unit",
    "pressure_ref", "gas_sg", "compressibility", "zf", "zf_density_unit", "customer", "customer2", "viscosity_cp",
    "isentropic_exponent"};
static_assert(std::size(ColumnNames) == std::size_t(Column::Count));
// The columns an unknown name is told about: those that enter something into the window.
constexpr std::size_t InputColumns = std::size_t(Column::customer);

// A text in quotes for a message. A value from the file may be long or hold control
// characters: the message shows at most its first QuoteChars characters, with line breaks, tabs
// and other control characters written as escapes, so that it stays one short line.
constexpr qsizetype QuoteChars = 40;

// The quote of a text of `size` characters, of which `s` holds at least the first QuoteChars.
QString Quoted(QStringView s, qsizetype size)
{
    qsizetype shown = std::min(size, QuoteChars);
    if (shown < size && s[shown - 1].isHighSurrogate())
        --shown;
    QString quoted = QStringLiteral("'");
    for (qsizetype i = 0; i < shown; ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c != 0x7f)
            quoted += QChar(c);
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else if (c == u'\t')
            quoted += QStringLiteral("\\t");
        else
            quoted += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
    }
    if (shown < size)
        return quoted + QStringLiteral("…' (%1 characters)").arg(size);
    return quoted + u'\'';
}

QString Quoted(const QString& s) { return Quoted(s, s.size()); }

QString QuotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values)
        quoted << Quoted(v);
    return quoted.join(QStringLiteral(", "));
}

// The row of a drop-down text: exact, or else the one row equal to it without regard to case
// and surrounding blanks ("Cubic Meters" finds "Cubic Meters "). `text` is a QStringView or, for
// an ASCII cell, a QLatin1StringView; `textOf` gives a row's text.
template <typename Rows, typename Text, typename TextOf>
int FindRowIn(const Rows& rows, Text text, TextOf textOf)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (textOf(rows[i]) == text)
            return int(i);
    }
    const Text wanted = text.trimmed();
    int found = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (QStringView(textOf(rows[i])).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

template <typename Text>
int FindRow(const QStringList& rows, Text text)
{
    return FindRowIn(rows, text, [](const QString& row) -> const QString& { return row; });
}

template <typename Text>
int FindRow(const Catalogue& rows, Text text)
{
    return FindRowIn(rows, text, [](const CatalogueRow& row) -> const QString& { return row.text; });
}

QStringList RowTexts(const Catalogue& catalogue)
{
    QStringList rows;
    for (const CatalogueRow& r : catalogue)
        rows << r.text;
    return rows;
}

// The cells of one record by column; an empty cell counts as absent. Each is made a text once,
// when it is first asked for. Most cells are short ASCII words, units and numbers: those can be
// looked at as they stand in the file (Ascii), without a text made of them.
class Cells {
public:
    Cells(const Header& header, const std::vector<std::string>& record) : header_(header), record_(record) {}
    const std::optional<QString>& operator[](Column c) const
    {
        const std::size_t column = std::size_t(c);
        std::optional<QString>& text = texts_[column];
        if (!read_[column]) {
            read_[column] = true;
            if (const std::string_view bytes = Bytes(c); !bytes.empty())
                text = QString::fromUtf8(bytes);
        }
        return text;
    }
    bool Has(Column c) const { return !Bytes(c).empty(); }
    bool HasComma(Column c) const { return Bytes(c).find(',') != std::string_view::npos; }
    // The cell quoted for a message. A long ASCII cell is quoted without a text made of it all.
    QString Quote(Column c) const
    {
        if (const std::optional<QLatin1StringView> ascii = Ascii(c))
            return Quoted(QString(ascii->first(std::min(ascii->size(), QuoteChars))), ascii->size());
        return Quoted(*(*this)[c]);
    }
    // The cell as Latin-1 when all its bytes are ASCII, which then reads the same as its text;
    // nullopt for an empty cell or one with other bytes.
    std::optional<QLatin1StringView> Ascii(Column c) const
    {
        const std::string_view bytes = Bytes(c);
        if (bytes.empty() || !std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
            return std::nullopt;
        return QLatin1StringView(bytes.data(), qsizetype(bytes.size()));
    }

private:
    std::string_view Bytes(Column c) const
    {
        const int at = header_.Position(c);
        return at >= 0 && std::size_t(at) < record_.size() ? std::string_view(record_[std::size_t(at)])
                                                           : std::string_view();
    }

    const Header& header_;
    const std::vector<std::string>& record_;
    mutable std::array<std::optional<QString>, std::size_t(Column::Count)> texts_;
    mutable std::bitset<std::size_t(Column::Count)> read_;
};

// A number cell as the window's field takes it: the file writes a decimal point, the field the
// locale's decimal symbol. The batch tool's English locale takes the cell as it stands.
QString FieldText(const QString& cell)
{
    if (!UsesDecimalComma() || !cell.contains(u'.'))
        return cell;
    QString text = cell;
    return text.replace(u'.', u',');
}

// An option word of a column: the index of `words` it names, `fallback` when the cell is empty.
int Word(const Cells& cells, Column c, const QStringList& words, int fallback, QStringList& errors)
{
    if (!cells.Has(c))
        return fallback;
    // The words are ASCII: an ASCII cell is compared letter by letter, folding A-Z only, which
    // is what a comparison without regard to case does with such texts.
    const auto sameAscii = [](QLatin1StringView cell, const QString& word) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (cell.size() != word.size())
            return false;
        for (qsizetype i = 0; i < cell.size(); ++i) {
            if (lower(char16_t(uchar(cell[i].toLatin1()))) != lower(word[i].unicode()))
                return false;
        }
        return true;
    };
    const std::optional<QLatin1StringView> ascii = cells.Ascii(c);
    const QStringView text = ascii ? QStringView() : QStringView(*cells[c]).trimmed();
    for (int i = 0; i < words.size(); ++i) {
        if (ascii ? sameAscii(ascii->trimmed(), words[i]) : text.compare(words[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    errors << QString::fromLatin1(ColumnNames[int(c)]) + QStringLiteral(": ") + cells.Quote(c)
                  + QStringLiteral(" is not one of ") + words.join(QStringLiteral(", "));
    return fallback;
}

// A unit text of a column: its row in `catalogue`, -1 when the cell is empty.
int Unit(const Cells& cells, Column c, const Catalogue& catalogue, const QString& what, QStringList& errors)
{
    if (!cells.Has(c))
        return -1;
    const std::optional<QLatin1StringView> ascii = cells.Ascii(c);
    const int row = ascii ? FindRow(catalogue, *ascii) : FindRow(catalogue, QStringView(*cells[c]));
    if (row < 0)
        errors << QString::fromLatin1(ColumnNames[int(c)]) + QStringLiteral(": ") + cells.Quote(c)
                      + QStringLiteral(" is not ") + what + QStringLiteral(" (") + QuotedList(RowTexts(catalogue))
                      + u')';
    return row;
}

enum FlowTypeWord { Liquid, Steam, Gas };
enum ModeWord { FlowMode, DeltaPMode, BetaMode };

// The choices of a row, read and checked before anything is entered.
struct Choices {
    int flowType = Gas, mode = BetaMode;
    int sgSource = 0, steamState = 0, densitySource = 0, temperatureScale = 0, pressureRef = 0, compressibility = 0;
    int flowUnit = -1, timeUnit = -1, dpUnit = -1, pressureUnit = -1, densityUnit = -1, zfDensityUnit = -1,
        pipeIDUnit = -1, boreUnit = -1;
    int sizeRow = -1, scheduleRow = -1;
    bool userPipe = false;
};

void ReadWords(const Cells& cells, Choices& row, QStringList& errors)
{
    static const QStringList flowTypes{u"liquid"_s, u"steam"_s, u"gas"_s}, modes{u"flow"_s, u"dp"_s, u"beta"_s},
        sgSources{u"user"_s, u"density"_s}, steamStates{u"saturated"_s, u"superheated"_s},
        densitySources{u"user"_s, u"table"_s}, scales{u"F"_s, u"C"_s}, references{u"gauge"_s, u"absolute"_s},
        corrections{u"none"_s, u"density"_s, u"zf"_s};
    row.flowType = Word(cells, Column::flow_type, flowTypes, Gas, errors);
    row.mode = Word(cells, Column::calculate, modes, BetaMode, errors);
    row.sgSource = Word(cells, Column::sg_source, sgSources, 0, errors);
    row.steamState = Word(cells, Column::steam_state, steamStates, 0, errors);
    row.densitySource = Word(cells, Column::density_source, densitySources, 0, errors);
    row.temperatureScale = Word(cells, Column::temperature_scale, scales, 0, errors);
    row.pressureRef = Word(cells, Column::pressure_ref, references, 0, errors);
    row.compressibility = Word(cells, Column::compressibility, corrections, 0, errors);
}

void ReadUnits(const Cells& cells, Choices& row, QStringList& errors)
{
    const Fluid fluid = row.flowType == Liquid ? Fluid::Liquid : row.flowType == Steam ? Fluid::Steam : Fluid::Gas;
    const QString flowTypeName = row.flowType == Liquid ? u"liquid"_s : row.flowType == Steam ? u"steam"_s : u"gas"_s;
    row.flowUnit = Unit(cells, Column::flow_unit, FlowUnitCatalogue(fluid),
                        QStringLiteral("a flow unit of ") + flowTypeName, errors);
    row.timeUnit = Unit(cells, Column::time_unit, TimeUnitCatalogue(), u"a time unit"_s, errors);
    row.dpUnit = Unit(cells, Column::dp_unit, DeltaPUnitCatalogue(), u"a differential pressure unit"_s, errors);
    row.pressureUnit = Unit(cells, Column::pressure_unit, PressUnitCatalogue(), u"a pressure unit"_s, errors);
    row.densityUnit = Unit(cells, Column::density_unit, DensityUnitCatalogue(), u"a density unit"_s, errors);
    row.zfDensityUnit = Unit(cells, Column::zf_density_unit, DensityUnitCatalogue(), u"a density unit"_s, errors);
    row.pipeIDUnit = Unit(cells, Column::pipe_id_unit, PipeIDUnitCatalogue(), u"a pipe ID unit"_s, errors);
    row.boreUnit = Unit(cells, Column::bore_unit, PipeIDUnitCatalogue(), u"a bore unit"_s, errors);
}

// The nominal size and either a schedule or a pipe_id.
void ReadPipe(const Cells& cells, Choices& row, QStringList& errors)
{
    const QString size = cells[Column::nominal_size].value_or(u"2"_s).trimmed();
    row.sizeRow = NomSizeIndex(size);
    const std::optional<QString>& schedule = cells[Column::schedule];
    const bool pipeID = cells.Has(Column::pipe_id);
    row.userPipe = pipeID;
    if (row.sizeRow < 0) {
        QStringList sizes;
        for (const CatalogueRow& r : NomSizeRows(1.0f))
            sizes << r.text;
        errors << QStringLiteral("nominal_size: ") + Quoted(size) + QStringLiteral(" is not a nominal size (")
                      + QuotedList(sizes) + u')';
    } else if (schedule) {
        // The designations depend on the size alone: each thread keeps those it has listed.
        thread_local QHash<QString, QStringList> listed;
        auto found = listed.constFind(size);
        if (found == listed.cend())
            found = listed.insert(size, ScheduleDesignations(size));
        const QStringList& designations = *found;
        static const QStringList userEntered{UserEnteredRow};
        if (FindRow(userEntered, QStringView(*schedule)) == 0) {
            row.userPipe = true;
            if (!pipeID)
                errors << QStringLiteral("pipe_id: required with schedule ") + Quoted(UserEnteredRow);
        } else {
            row.scheduleRow = FindRow(designations, QStringView(*schedule));
            if (row.scheduleRow < 0)
                errors << QStringLiteral("schedule: ") + Quoted(*schedule) + QStringLiteral(" is not a schedule of ")
                              + size + QStringLiteral(" (") + QuotedList(designations + QStringList{UserEnteredRow})
                              + u')';
            else if (pipeID)
                errors << QStringLiteral("schedule and pipe_id: give one of them, not both");
        }
    }
}

// Numbers have a decimal point and no digit grouping: a comma is refused, since the English
// reading of "1,000" as a thousand is a factor of 1000 for a user who writes 1,000 for 1. A
// pipe_id must be a number above 0, as the window asks.
void ReadNumbers(const Cells& cells, QStringList& errors)
{
    static const Column numeric[] = {Column::flow,        Column::dp,         Column::beta,    Column::bore,
                                     Column::pipe_id,     Column::sg_flowing, Column::sg_base, Column::density,
                                     Column::temperature, Column::pressure,   Column::gas_sg,  Column::zf};
    for (const Column c : numeric) {
        if (!cells.Has(c))
            continue;
        const auto error = [&](const QString& why) {
            errors << QString::fromLatin1(ColumnNames[int(c)]) + QStringLiteral(": ") + cells.Quote(c) + why;
        };
        float value;
        if (cells.HasComma(c))
            error(QStringLiteral(" has a comma: numbers are written with a decimal point and no digit grouping"));
        else if (c != Column::pipe_id)
            continue;
        else if (!ReadSingle(FieldText(cells[c]->trimmed()), value))
            error(QStringLiteral(" is not a number"));
        else if (!(value > 0))
            error(QStringLiteral(" must be greater than 0"));
    }
}

// The viscosity (mPa·s, the same figure as centipoise) and isentropic exponent the method sheet
// columns use instead of their defaults: numbers above 0, written as the other numbers are.
void ReadComparisonOptions(const Cells& cells, ComparisonOptions& options, QStringList& errors)
{
    for (const Column c : {Column::viscosity_cp, Column::isentropic_exponent}) {
        const std::optional<QString>& cell = cells[c];
        if (!cell)
            continue;
        const auto error = [&](const QString& why) {
            errors << QString::fromLatin1(ColumnNames[int(c)]) + QStringLiteral(": ") + Quoted(*cell) + why;
        };
        double value;
        if (cell->contains(u','))
            error(QStringLiteral(" has a comma: numbers are written with a decimal point and no digit grouping"));
        else if (!ReadDouble(cell->trimmed(), value))
            error(QStringLiteral(" is not a number"));
        else if (!(value > 0) || !std::isfinite(value))
            error(QStringLiteral(" must be greater than 0"));
        else
            (c == Column::viscosity_cp ? options.viscosity : options.kappa) = value;
    }
}

// Reads every choice of the row; the errors found, empty when there are none.
QStringList ReadChoices(const Cells& cells, Choices& row)
{
    QStringList errors;
    ReadWords(cells, row, errors);
    ReadUnits(cells, row, errors);
    ReadPipe(cells, row, errors);
    ReadNumbers(cells, errors);
    ComparisonOptions options;
    ReadComparisonOptions(cells, options, errors);
    if (cells.Has(Column::beta) && cells.Has(Column::bore))
        errors << QStringLiteral("beta and bore: give one of them, not both");
    if (row.flowType == Steam && row.densitySource == 1 && row.steamState == 1)
        errors << QStringLiteral("density_source: 'table' is for saturated steam only");
    return errors;
}

// Enters cells into the window with the focus on no input field, so that no focus-stage
// message is produced.
struct Entry {
    frmBorewise& form;
    const Cells& cells;

    void NoFocus() { form.focus = ControlId::None; }
    void Select(ComboBox& combo, int index)
    {
        NoFocus();
        if (index >= 0)
            form.Select(combo, index);
    }
    void Option(OptionButton& button)
    {
        NoFocus();
        form.Select(button);
    }
    void Write(Column c, TextField& field, bool used)
    {
        NoFocus();
        if (used && cells.Has(c))
            form.SetText(field, FieldText(*cells[c]));
    }
};

// The flow type and mode, the options and the units, as a user would choose them.
void EnterOptions(Entry& entry, const Choices& row)
{
    frmBorewise& form = entry.form;
    const Cells& cells = entry.cells;
    const bool liquid = row.flowType == Liquid, steam = row.flowType == Steam, gas = row.flowType == Gas;
    entry.Option(liquid ? form.optLiquid : steam ? form.optSteam : form.optGas);
    entry.Option(row.mode == FlowMode ? form.optCalcFR : row.mode == DeltaPMode ? form.optCalcDP : form.optCalcBeta);
    if (liquid && cells.Has(Column::sg_source))
        entry.Option(row.sgSource == 1 ? form.optSgCalc : form.optSgUser);
    if (steam && cells.Has(Column::steam_state))
        entry.Option(row.steamState == 1 ? form.optSuperheated : form.optSaturated);
    if (steam && cells.Has(Column::density_source))
        entry.Option(row.densitySource == 1 ? form.optSteamTbl : form.optSteamUser);
    if (gas && cells.Has(Column::temperature_scale))
        entry.Option(row.temperatureScale == 1 ? form.optDegC : form.optDegF);
    if ((steam || gas) && cells.Has(Column::pressure_ref))
        entry.Option(row.pressureRef == 1 ? form.optPabsolute : form.optPgauge);
    if (gas && cells.Has(Column::compressibility))
        entry.Option(row.compressibility == 2   ? form.optCompZf
                     : row.compressibility == 1 ? form.optCompDensity
                                                : form.optCompCorrNone);

    entry.Select(form.cboFlowUnit, row.flowUnit);
    entry.Select(form.cboTimeUnit, row.timeUnit);
    entry.Select(form.cboDeltaPunit, row.dpUnit);
    entry.Select(form.cboPressUnit, steam || gas ? row.pressureUnit : -1);
    entry.Select(form.cboDensityUnit, (liquid && form.optSgCalc.value) || steam ? row.densityUnit : -1);
    entry.Select(form.cboZfDensityUnit, gas && form.optCompDensity.value ? row.zfDensityUnit : -1);
    entry.Select(form.cboPipeIDUnit, row.pipeIDUnit);
    entry.Select(form.cboOriBoreUnit, row.boreUnit);
}

// Enters the row into `form` as a user would: the choices, the pipe, then the values. False
// when the window refused the row's pipe_id.
bool EnterChoices(frmBorewise& form, RowPlatform& platform, const Cells& cells, const Choices& row)
{
    Entry entry{form, cells};
    EnterOptions(entry, row);

    entry.Select(form.cboNomSize, row.sizeRow);
    if (row.userPipe) {
        platform.pipeID = FieldText(cells[Column::pipe_id]->trimmed());
        const int userRow = int(form.cboPipeID.rows.size()) - 1;
        entry.Select(form.cboPipeID, userRow);
        // A refused entry moves the selection off the user-entered row.
        if (form.cboPipeID.index != userRow)
            return false;
    } else {
        entry.Select(form.cboPipeID, row.scheduleRow < 0 ? 0 : row.scheduleRow);
    }

    const auto write = [&](Column c, TextField& field) { entry.Write(c, field, FieldEntered(form, c)); };
    write(Column::flow, form.txtFlow);
    write(Column::dp, form.txtDeltaP);
    write(Column::beta, form.txtBeta);
    if (const std::optional<QString>& bore = cells[Column::bore]; bore && FieldEntered(form, Column::bore)) {
        // Only a bore typed in its own field derives the beta.
        form.focus = ControlId::txtOriBoreDia;
        form.SetText(form.txtOriBoreDia, FieldText(*bore));
    }
    write(Column::sg_flowing, form.txtSGf);
    write(Column::sg_base, form.txtSGb);
    write(Column::density, form.txtDensity);
    write(Column::temperature, form.txtTf);
    write(Column::pressure, form.txtPf);
    write(Column::gas_sg, form.txtGasSGb);
    write(Column::zf, form.txtZf);
    entry.NoFocus();
    return true;
}

// The window's end state as output cells.
void ReadEndState(frmBorewise& form, const RowPlatform& platform, int mode, RowOutput& out)
{
    out.result = mode == FlowMode ? form.txtFlow.text : mode == DeltaPMode ? form.txtDeltaP.text : form.txtBeta.text;
    out.beta = form.txtBeta.text;
    out.bore = form.txtOriBoreDia.text;
    out.message = form.lblMsg.caption;
    out.messageColour = form.lblMsg.back == Colour::Red      ? u"red"_s
                        : form.lblMsg.back == Colour::Yellow ? u"yellow"_s
                                                             : u"grey"_s;
    out.plateDeflectionWarning = form.EffectivelyVisible(ControlId::fraPlateThicknessWarning) ? u"yes"_s : u"no"_s;
    const bool compressibilityShown = form.FlowType == Fluid::Gas
                                      && form.EffectivelyVisible(ControlId::fraZfCompWarning);
    out.compressibilityWarning = !compressibilityShown                       ? u"none"_s
                                 : form.fraZfCompWarning.back == Colour::Red ? u"red"_s
                                                                             : u"yellow"_s;
    out.notice = platform.notices.join(QStringLiteral("; "));
}

}  // namespace

const char* ColumnName(Column column) { return ColumnNames[std::size_t(column)]; }

bool FieldEntered(const frmBorewise& form, Column column)
{
    const bool liquid = form.optLiquid.value, steam = form.optSteam.value, gas = form.optGas.value;
    switch (column) {
    case Column::flow: return !form.optCalcFR.value;
    case Column::dp: return !form.optCalcDP.value;
    case Column::beta:
    case Column::bore: return !form.optCalcBeta.value;
    case Column::sg_flowing: return liquid && !form.optSgCalc.value;
    case Column::sg_base: return liquid && form.txtSGb.visible;
    case Column::density: return (liquid && form.optSgCalc.value) || (steam && !form.optSteamTbl.value);
    case Column::temperature: return gas;
    case Column::pressure: return steam || gas;
    case Column::gas_sg: return gas && form.fraGasSG.visible;
    case Column::zf: return gas && form.txtZf.visible;
    default: return false;
    }
}

bool Header::Parse(const std::vector<std::string>& record, QString& error)
{
    positions_.fill(-1);
    columns_.clear();
    for (std::size_t i = 0; i < record.size(); ++i) {
        QString name = QString::fromUtf8(record[i]).trimmed();
        // Spreadsheets often save CSV with a byte order mark in front of the first name.
        if (i == 0 && name.startsWith(QChar(0xfeff)))
            name = name.mid(1).trimmed();
        int found = -1;
        for (std::size_t c = 0; c < std::size(ColumnNames); ++c) {
            if (name.compare(QLatin1StringView(ColumnNames[c]), Qt::CaseInsensitive) == 0)
                found = int(c);
        }
        if (found < 0) {
            QStringList known;
            for (std::size_t c = 0; c < InputColumns; ++c)
                known << QString::fromLatin1(ColumnNames[c]);
            error = QStringLiteral("unknown column ") + Quoted(name) + QStringLiteral(" (known columns: ")
                    + known.join(QStringLiteral(", ")) + u')';
            return false;
        }
        if (positions_[std::size_t(found)] >= 0) {
            error = QStringLiteral("column ") + Quoted(name) + QStringLiteral(" is given twice");
            return false;
        }
        positions_[std::size_t(found)] = int(i);
        columns_.push_back(Column(found));
    }
    return true;
}

int RowPlatform::MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    notices << title;
    return boxes_ ? boxes_->MessageBox(text, title, icon, buttons) : MsgOk;
}

QDate RowPlatform::Today() { return boxes_ ? boxes_->Today() : QDate::currentDate(); }
QSize RowPlatform::ScreenSize() { return boxes_ ? boxes_->ScreenSize() : QSize(1024, 768); }

QString EnterRow(frmBorewise& form, RowPlatform& platform, const Header& header, const std::vector<std::string>& record,
                 const std::function<void()>& reset)
{
    if (record.size() > header.size())
        return QStringLiteral("the row has %1 cells, the header %2").arg(record.size()).arg(header.size());

    // Check every word, unit, size, designation and number before anything is applied.
    const Cells cells(header, record);
    Choices row;
    if (const QStringList errors = ReadChoices(cells, row); !errors.isEmpty())
        return errors.join(QStringLiteral("; "));

    platform.notices.clear();
    platform.pipeID.clear();
    try {
        reset();
        if (!EnterChoices(form, platform, cells, row))
            return QStringLiteral("pipe_id: ") + Quoted(*cells[Column::pipe_id])
                   + QStringLiteral(" is too small: the pipe ID is kept in inches to 3 decimals, where it "
                                    "would be 0.000");
    } catch (const RowFatal&) {
        return QStringLiteral("internal error: ") + form.Msg.simplified();
    }
    return QString();
}

RowOutput RunRow(const Header& header, const std::vector<std::string>& record)
{
    RowOutput out;
    out.tag = Cells(header, record)[Column::tag].value_or(QString());

    // Every row starts from a freshly started window. Starting one costs more than sizing the
    // row, so each thread starts one window once and copies its state for every row.
    struct Windows {
        RowPlatform freshPlatform, platform;
        std::optional<frmBorewise> fresh;
        frmBorewise form{platform};
        QLocale locale;
    };
    thread_local Windows windows;
    frmBorewise& form = windows.form;
    out.error = EnterRow(form, windows.platform, header, record, [&] {
        if (!windows.fresh || !(windows.locale == NumberLocale())) {
            windows.fresh.emplace(windows.freshPlatform);
            windows.fresh->Form_Load();
            windows.fresh->Form_Activate();
            windows.locale = NumberLocale();
        }
        form.RestartFrom(*windows.fresh);
    });
    if (out.error.isEmpty()) {
        const int mode = form.optCalcFR.value ? FlowMode : form.optCalcDP.value ? DeltaPMode : BetaMode;
        ReadEndState(form, windows.platform, mode, out);
    }
    if (out.error.isEmpty() && MethodSheetColumns() && !out.result.isEmpty()) {
        ComparisonOptions options;
        QStringList errors;  // EnterRow has refused a row with any
        ReadComparisonOptions(Cells(header, record), options, errors);
        AppendMethodSheetCells(out.methodSheet, form, options);
    }
    return out;
}

namespace {

// Appends one cell, quoted where it holds a comma, quote or line break. Most cells are ASCII:
// those are written straight from the text, without a UTF-8 copy.
void AppendCell(std::string& line, const QString& text)
{
    bool ascii = true, quote = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        ascii = ascii && u < 0x80;
        quote = quote || u == u',' || u == u'"' || u == u'\n' || u == u'\r';
    }
    if (ascii && !quote) {
        const std::size_t at = line.size();
        line.resize(at + std::size_t(text.size()));
        char* out = line.data() + at;
        for (const QChar c : text)
            *out++ = char(c.unicode());
        return;
    }
    if (quote)
        line += '"';
    const auto put = [&](char c) {
        if (c == '"')
            line += '"';
        line += c;
    };
    if (ascii) {
        for (const QChar c : text)
            put(char(c.unicode()));
    } else {
        const QByteArray utf8 = text.toUtf8();
        for (const char c : utf8)
            put(c);
    }
    if (quote)
        line += '"';
}

}  // namespace

void DropDigitGrouping(RowOutput& row)
{
    // The cells hold the window's texts in the tool's locale (the default, English), whose only
    // character besides digits, the point and the sign is the group separator.
    const QString separator = QLocale().groupSeparator();
    for (QString* text : {&row.result, &row.beta, &row.bore})
        text->remove(separator);
}

void AppendRow(std::string& line, const RowOutput& row)
{
    bool first = true;
    for (const QString* text : {&row.tag, &row.result, &row.beta, &row.bore, &row.message, &row.messageColour,
                                &row.plateDeflectionWarning, &row.compressibilityWarning, &row.notice, &row.error}) {
        if (!first)
            line += ',';
        first = false;
        AppendCell(line, *text);
    }
    if (MethodSheetColumns()) {
        if (row.methodSheet.empty())
            AppendEmptyMethodSheetCells(line);
        else
            line += row.methodSheet;
    }
}

std::string FormatRow(const RowOutput& row)
{
    std::string line;
    AppendRow(line, row);
    return line;
}

}  // namespace borewise::batch
