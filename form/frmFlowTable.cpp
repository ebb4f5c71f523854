#include "form/frmFlowTable.h"

#include "core/Numbers.h"
#include "core/Version.h"
#include "form/frmBorewise.h"
#include "report/MethodSheetPage.h"

#include <QLocale>

#include <algorithm>

namespace borewise {

namespace {

// Widths of the fixed-pitch columns: % Δp, Δp, flow, % flow, the two currents, ISO flow.
constexpr int Widths[] = {5, 13, 13, 9, 9, 9, 13};

QString Cell(const QString& text, int column) { return text.rightJustified(Widths[column]); }

QString HeadingLine()
{
    const QString headings[] = {QStringLiteral("% Δp"),    QStringLiteral("Δp"),    QStringLiteral("Flow"),
                                QStringLiteral("% flow"),  QStringLiteral("mA Δp"), QStringLiteral("mA root"),
                                QStringLiteral("ISO 5167")};
    QString line;
    for (int c = 0; c < 7; ++c)
        line += Cell(headings[c], c);
    return line;
}

QString RowLine(const FlowTableRow& row)
{
    QString line = Cell(QString::number(row.percentDp), 0) + Cell(row.dp, 1);
    if (!row.message.isEmpty())
        return line + QStringLiteral("  ") + row.message;
    const QString* cells[] = {&row.flow, &row.percentFlow, &row.maLinearDp, &row.maSquareRoot, &row.isoFlow};
    for (int c = 0; c < 5; ++c)
        line += Cell(*cells[c], c + 2);
    return line;
}

// `text` in lines of at most `width` characters, broken at blanks.
QStringList Wrapped(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

}  // namespace

frmFlowTable::frmFlowTable(frmBorewise& main) : main_(main) { Refresh(); }

QStringList frmFlowTable::StepRows()
{
    QStringList rows;
    for (const int step : FlowTableSteps)
        rows << QString::number(step) + QStringLiteral(" %");
    return rows;
}

void frmFlowTable::Refresh()
{
    const int step = FlowTableSteps[std::clamp(cboStep, 0, int(std::size(FlowTableSteps)) - 1)];
    table = calculator_.Compute(main_, txtFullScale.text, step, options);
    fullScaleUnit = main_.cboDeltaPunit.Text();
    message = table.available ? QString() : table.message;
    note = FlowTableNote(table);
    // What an empty field stands for: the case's Δp, as flow rate mode has it.
    fullScaleDefault = table.available && txtFullScale.text.trimmed().isEmpty() ? table.fullScale : QString();
    lines.clear();
    if (!table.available)
        return;
    lines << QStringLiteral("Δp in ") + table.dpUnit + QStringLiteral(", flow in ") + table.flowUnit << HeadingLine();
    for (const FlowTableRow& row : table.rows)
        lines << RowLine(row);
}

void frmFlowTable::cboStep_Click(int row)
{
    if (row < 0 || row >= int(std::size(FlowTableSteps)) || row == cboStep)
        return;
    cboStep = row;
    Refresh();
}

void frmFlowTable::SetSelection(Field& field, int selStart, int selLength)
{
    field.selStart = selStart;
    field.selLength = selLength;
}

void frmFlowTable::Type(Field& field, QStringView keys)
{
    for (QChar ch : keys) {
        const int key = ch == QChar(KeyDelete)
                            ? KeyDelete
                            : NumericKeyFilter(ch.unicode(), field.text, field.selStart, field.selLength);
        if (key != KeyDropped)
            ApplyTypedKey(key, field.text, field.selStart, field.selLength, FullScaleFieldLength);
    }
    Refresh();
}

void frmFlowTable::UserEdit(Field& field, const QString& text, int caret)
{
    field.text = text.left(FullScaleFieldLength);
    field.selStart = caret < 0 ? int(field.text.size()) : std::clamp(caret, 0, int(field.text.size()));
    field.selLength = 0;
    Refresh();
}

QString frmFlowTable::CopyText() const
{
    if (!table.available)
        return message + u'\n';
    const QString flowUnit = QStringLiteral(" (") + table.flowUnit + u')';
    QStringList rows{QStringList{QStringLiteral("% of full-scale Δp"), QStringLiteral("Δp (") + table.dpUnit + u')',
                                 QStringLiteral("Flow") + flowUnit, QStringLiteral("% of full-scale flow"),
                                 QStringLiteral("mA, linear Δp"), QStringLiteral("mA, square root"),
                                 QStringLiteral("ISO 5167 flow") + flowUnit}
                         .join(u'\t')};
    for (const FlowTableRow& row : table.rows) {
        QStringList cells{QString::number(row.percentDp), row.dp};
        if (row.message.isEmpty())
            cells << row.flow << row.percentFlow << row.maLinearDp << row.maSquareRoot << row.isoFlow;
        else
            cells << row.message;
        rows << cells.join(u'\t');
    }
    return rows.join(u'\n') + u'\n';
}

ReportPage frmFlowTable::Page(const QDate& date) const
{
    QStringList heading{QStringLiteral("Customer: ") + main_.Cust1};
    if (!main_.Cust2.trimmed().isEmpty())
        heading << QString(10, u' ') + main_.Cust2;
    heading << QStringLiteral("     Tag: ") + main_.CustTag
            << QStringLiteral("    Date: ") + QLocale().toString(date, QStringLiteral("dd MMM yyyy"))
            << QStringLiteral(" Program: Tarvell Borewise " BOREWISE_VERSION);
    if (!table.available)
        return BuildMethodSheetPage(Caption, {{QString(), heading}, {QString(), Wrapped(message, ReportSheetColumns)}});
    const QStringList scale{QStringLiteral("Full scale ") + table.fullScale + u' ' + table.dpUnit
                            + QStringLiteral(", in steps of ") + QString::number(table.step) + QStringLiteral(" %")};
    QStringList notes = Wrapped(note, ReportSheetColumns);
    notes << Wrapped(QStringLiteral("mA Δp: a transmitter linear in Δp, 4 + 16 × Δp fraction; mA root: one that "
                                    "extracts the root, 4 + 16 × flow fraction. ISO 5167: ISO 5167-2:2003, flange "
                                    "tappings, at the same Δp."),
                     ReportSheetColumns);
    return BuildMethodSheetPage(Caption, {{QString(), heading},
                                          {QStringLiteral("Flow against differential pressure"), scale + lines},
                                          {QString(), notes}});
}

bool frmFlowTable::PrintEnabled() const { return table.available && main_.cmdPrint.enabled; }

void frmFlowTable::cmdPrint_Click()
{
    if (PrintEnabled())
        main_.PrintReport([this](const QDate& today) { return QList<ReportPage>{Page(today)}; },
                          ReportKind::WithFlowTable);
}

void frmFlowTable::cmdSavePdf_Click()
{
    if (PrintEnabled())
        main_.SaveReportPdf([this](const QDate& today) { return QList<ReportPage>{Page(today)}; },
                            ReportKind::WithFlowTable);
}

}  // namespace borewise
