/*
 * Works out and shows a table of flow against differential pressure beside the calculator, and
 * passes the same table on as clipboard text and as a report page. Typing, whole edits and a new
 * step go to WindowModel first and then to Refresh, which reads the calculator and rewrites the
 * table, its lines, the message and the note. CopyText and Page use what the last Refresh stored
 * and work nothing out again, so Refresh has to follow a change in the calculator before either is
 * called.
 */
#include "form/frmFlowTable.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "report/MethodSheetPage.h"

#include <QLocale>

#include <algorithm>

namespace borewise {

namespace {

// Widths of the fixed-pitch columns: % Δp, Δp, flow, % flow, the two currents, ISO flow.
constexpr int Widths[] = {5, 13, 13, 9, 9, 9, 13};

// Text longer than its column is not cut; it pushes the rest of the line to the right.
QString Cell(const QString& text, int column) { return text.rightJustified(Widths[column]); }

QString HeadingLine()
{
    // The order here must match Widths, the cells of RowLine and the heading row of CopyText.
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
    // A refused row keeps its % Δp and Δp cells, so its message starts after 5 + 13 characters and
    // two blanks.
    if (!row.message.isEmpty())
        return line + QStringLiteral("  ") + row.message;
    const QString* cells[] = {&row.flow, &row.percentFlow, &row.maLinearDp, &row.maSquareRoot, &row.isoFlow};
    // Columns 0 and 1 are already in the line, hence c + 2 for the width.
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
        // The 1 is the joining blank: at width 10, "flow" and "table" make 4 + 1 + 5 = 10 and
        // share a line. A word longer than the width gets a line of its own, uncut.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Writes out the last, unfinished line; empty text gives no lines.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

}  // namespace

frmFlowTable::frmFlowTable(frmBorewise& main) : main_(main), figures_(main)
{
    Own({
        {"txtFullScale", &txtFullScale},
        {"cboStep", &cboStep},
        {"txtTable", &txtTable},
        {"lblFullScaleUnit", &lblFullScaleUnit},
        {"lblNote", &lblNote},
        {"lblTableMsg", &lblTableMsg},
        {"cmdPrint", &cmdPrint},
        {"cmdSavePdf", &cmdSavePdf},
    });
    StartFromDesign();
    cboStep.rows = StepRows();
    // The position in FlowTableSteps is also the row of cboStep, and Refresh uses that index to
    // look the step up again.
    cboStep.index = int(std::find(std::begin(FlowTableSteps), std::end(FlowTableSteps), DefaultFlowTableStep)
                        - std::begin(FlowTableSteps));
    handlers_ = {
        {"cmdCopy", Event::Click,
         [this] {
             if (copyToClipboard)
                 copyToClipboard(CopyText());
         }},
        {"cmdPrint", Event::Click, [this] { cmdPrint_Click(); }},
        {"cmdSavePdf", Event::Click, [this] { cmdSavePdf_Click(); }},
    };
    // Comes last because Refresh reads the step chosen above.
    Refresh();
}

QStringList frmFlowTable::StepRows()
{
    QStringList rows;
    for (const int step : FlowTableSteps)
        rows << QString::number(step) + QStringLiteral(" %");
    return rows;
}

void frmFlowTable::Type(TextField& field, QStringView keys)
{
    WindowModel::Type(field, keys);  // the calculator's key filter
    Refresh();
}

void frmFlowTable::UserEdit(TextField& field, const QString& text, int caret)
{
    WindowModel::UserEdit(field, text, caret);
    Refresh();
}

void frmFlowTable::Select(ComboBox& combo, int row)
{
    // A row outside the list, or the one already chosen, changes nothing and costs no
    // recalculation.
    if (row < 0 || row >= combo.rows.size() || row == combo.index)
        return;
    WindowModel::Select(combo, row);
    Refresh();
}

void frmFlowTable::Refresh()
{
    // figuresRead_ is empty at first, so the first call reads the figures. The hidden method sheet
    // must refresh before Options is called, since that is when its fields take over the case's
    // figures.
    if (figuresRead_ != main_.sheetFigures) {
        figures_.Refresh();
        options = figures_.Options();
        figuresRead_ = main_.sheetFigures;
    }
    // With no row chosen (index -1) the default step applies.
    const int step = cboStep.index >= 0 ? FlowTableSteps[cboStep.index] : DefaultFlowTableStep;
    table = calculator_.Compute(main_, txtFullScale.text, step, options);
    lblFullScaleUnit.caption = main_.cboDeltaPunit.Text();
    const bool shown = table.available;
    // The pane and the message occupy the same place in the design, so just one of them is
    // visible.
    txtTable.visible = lblNote.visible = shown;
    lblTableMsg.visible = !shown;
    // Must follow Compute, because PrintEnabled looks at the new table.
    cmdPrint.enabled = cmdSavePdf.enabled = PrintEnabled();
    message = shown ? QString() : table.message;
    note = FlowTableNote(table);
    // Cleared before the early return, so no rows of an earlier table stay behind.
    lines.clear();
    if (!shown)
        return;
    lines << QStringLiteral("Full scale ") + table.fullScale + u' ' + table.dpUnit + QStringLiteral("; flow in ")
                 + table.flowUnit
          << HeadingLine();
    for (const FlowTableRow& row : table.rows)
        lines << RowLine(row);
}

QString frmFlowTable::CopyText() const
{
    if (!table.available)
        return message + u'\n';
    const QString flowUnit = QStringLiteral(" (") + table.flowUnit + u')';
    // The inner list is joined to one tab-separated string, which becomes the first row.
    QStringList rows{QStringList{QStringLiteral("% of full-scale Δp"), QStringLiteral("Δp (") + table.dpUnit + u')',
                                 QStringLiteral("Flow") + flowUnit, QStringLiteral("% of full-scale flow"),
                                 QStringLiteral("mA, linear Δp"), QStringLiteral("mA, square root"),
                                 QStringLiteral("ISO 5167 flow") + flowUnit}
                         .join(u'\t')};
    for (const FlowTableRow& row : table.rows) {
        // An ordinary row has seven cells, a refused one three, with the message in the flow's
        // column.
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
    const QStringList heading = FollowingPageIdLines(main_, date);
    const ReportSection foot{QString(), {SecondPageFoot}};
    // Without a table the page still has its heading and foot, with the wrapped message between
    // them.
    if (!table.available)
        return BuildMethodSheetPage(Caption,
                                    {{QString(), heading}, {QString(), Wrapped(message, ReportSheetColumns)}, foot});
    const QStringList scale{QStringLiteral("In steps of ") + QString::number(table.step) + QStringLiteral(" %")};
    QStringList notes = Wrapped(note, ReportSheetColumns);
    // For example, a Δp fraction of 0.25 gives 4 + 16 × 0.25 = 8 mA, and a flow fraction of 0.5
    // gives 12 mA.
    notes << Wrapped(QStringLiteral("mA Δp: a transmitter linear in Δp, 4 + 16 × Δp fraction; mA root: one that "
                                    "extracts the root, 4 + 16 × flow fraction. ISO 5167: ISO 5167-2:2003, flange "
                                    "tappings, at the same Δp."),
                     ReportSheetColumns);
    return BuildMethodSheetPage(Caption, {{QString(), heading},
                                          {QStringLiteral("Flow against differential pressure"), scale + lines},
                                          {QString(), notes},
                                          foot});
}

// The table dates from the last Refresh, while the calculator's button is read at the moment of
// the call.
bool frmFlowTable::PrintEnabled() const { return table.available && main_.cmdPrint.enabled; }

void frmFlowTable::cmdPrint_Click()
{
    // Page runs only when the calculator calls back with the date, so this window must still exist
    // then.
    if (PrintEnabled())
        main_.PrintReport([this](const QDate& today) { return QList<ReportPage>{Page(today)}; },
                          ReportKind::WithFlowTable);
}

void frmFlowTable::cmdSavePdf_Click()
{
    // Uses the same page and report kind as printing, so a change to Page reaches both.
    if (PrintEnabled())
        main_.SaveReportPdf([this](const QDate& today) { return QList<ReportPage>{Page(today)}; },
                            ReportKind::WithFlowTable);
}

}  // namespace borewise
