/*
 * Sizes one batch row by entering its cells into a window model, reads the finished window back as
 * text cells and writes them as CSV. RunRow does the sizing and returns a RowOutput;
 * DropDigitGrouping can rewrite three of its cells before AppendRow or FormatRow makes the record.
 * Flow-table and method-sheet text is built inside RunRow, while the window still holds this row,
 * because the thread's next row reuses that window. Both output switches are read again when the
 * record is written, so they must not change in between.
 */
#include "batch/BatchRow.h"

#include "batch/FlowTableRows.h"
#include "batch/MethodSheetColumns.h"
#include "cases/CsvWriter.h"
#include "cases/RowChoices.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"

#include <QLocale>

#include <optional>

namespace borewise::batch {

using namespace Qt::StringLiterals;
using cases::AppendCell;

namespace {

// The window's end state as output cells.
void ReadEndState(frmBorewise& form, const RowPlatform& platform, int mode, RowOutput& out)
{
    // The result is the text of the field the mode solves for, so in beta mode the result and beta
    // cells both come from txtBeta.
    out.result = mode == cases::FlowMode     ? form.txtFlow.text
                 : mode == cases::DeltaPMode ? form.txtDeltaP.text
                                             : form.txtBeta.text;
    out.beta = form.txtBeta.text;
    out.bore = form.txtOriBoreDia.text;
    out.message = form.lblMsg.caption;
    out.messageColour = form.lblMsg.back == Colour::Red      ? u"red"_s
                        : form.lblMsg.back == Colour::Yellow ? u"yellow"_s
                                                             : u"grey"_s;
    out.plateDeflectionWarning = form.EffectivelyVisible(ControlId::fraPlateThicknessWarning) ? u"yes"_s : u"no"_s;
    // The frame counts only for a gas: with another fluid the cell is "none" even if the frame is
    // visible. A shown frame that is not red is reported as yellow.
    const bool compressibilityShown = form.FlowType == Fluid::Gas
                                      && form.EffectivelyVisible(ControlId::fraZfCompWarning);
    out.compressibilityWarning = !compressibilityShown                       ? u"none"_s
                                 : form.fraZfCompWarning.back == Colour::Red ? u"red"_s
                                                                             : u"yellow"_s;
    out.notice = platform.notices.join(QStringLiteral("; "));
}

}  // namespace

RowOutput RunRow(const Header& header, const std::vector<std::string>& record)
{
    RowOutput out;
    const Cells cells(header, record);
    // Taken before the row is entered, so that a rejected row can still be identified by its tag.
    out.tag = cells[Column::tag].value_or(QString());

    // Every row starts from a freshly started window. Starting one costs more than sizing the
    // row, so each thread starts one window once and copies its state for every row.
    struct Windows {
        // The platform must stay declared before the form, which is constructed with it.
        FreshWindow fresh;
        RowPlatform platform;
        frmBorewise form{platform};
    };
    thread_local Windows windows;
    frmBorewise& form = windows.form;
    const auto reset = [&] { windows.fresh.RestartInto(form); };
    ComparisonOptions options;
    // An error leaves the window's cells unread, so the output then carries just the tag and the
    // error text.
    out.error = EnterRow(form, windows.platform, cells, reset, &options);
    if (out.error.isEmpty()) {
        const int mode = form.optCalcFR.value   ? cases::FlowMode
                         : form.optCalcDP.value ? cases::DeltaPMode
                                                : cases::BetaMode;
        ReadEndState(form, windows.platform, mode, out);
    }
    // The flow table takes precedence when both outputs are switched on. A row without a result
    // leaves both strings empty, which AppendRow turns into the matching filler cells.
    if (out.error.isEmpty() && FlowTableRowsStep() && !out.result.isEmpty())
        AppendFlowTableRows(out.flowTable, form, out, options);
    else if (out.error.isEmpty() && MethodSheetColumns() && !out.result.isEmpty())
        AppendMethodSheetCells(out.methodSheet, form, options);
    return out;
}

void DropDigitGrouping(RowOutput& row)
{
    // The cells hold the window's texts in the tool's locale (the default, English), whose only
    // character besides digits, the point and the sign is the group separator.
    const QString separator = QLocale().groupSeparator();
    // Separators inside the message stay, and so do those in methodSheet and flowTable, which are
    // finished CSV text by now.
    for (QString* text : {&row.result, &row.beta, &row.bore})
        text->remove(separator);
}

void AppendRow(std::string& line, const RowOutput& row)
{
    if (FlowTableRowsStep()) {
        if (row.flowTable.empty())
            AppendFlowTableErrorRow(line, row);
        else
            line += row.flowTable;
        return;
    }
    bool first = true;
    for (const QString* text : {&row.tag, &row.result, &row.beta, &row.bore, &row.message, &row.messageColour,
                                &row.plateDeflectionWarning, &row.compressibilityWarning, &row.notice, &row.error}) {
        if (!first)
            line += ',';
        first = false;
        AppendCell(line, *text);
    }
    // The method-sheet text starts with its own comma, as its empty form does, so none is added
    // after the error cell.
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
