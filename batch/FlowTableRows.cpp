#include "batch/FlowTableRows.h"

#include "cases/CsvWriter.h"
#include "form/FlowTable.h"
#include "form/frmBorewise.h"

#include <QLocale>

#include <atomic>
#include <charconv>

namespace borewise::batch {

using cases::AppendCell;

namespace {

std::atomic<int> flowTableStep{0};
std::atomic<bool> flowTablePlain{false};

// A flow cell, without digit grouping under --plain-numbers (`group` is the locale's separator;
// the tool's English locale has no other character in them besides digits, the point and the sign).
void AppendFlowCell(std::string& out, const QString& text, const QString& group)
{
    if (!flowTablePlain || !text.contains(group))
        AppendCell(out, text);
    else
        AppendCell(out, QString(text).remove(group));
}

}  // namespace

void SetFlowTableRows(int step, bool plainNumbers)
{
    flowTableStep = step;
    flowTablePlain = plainNumbers;
}

int FlowTableRowsStep() { return flowTableStep; }

void AppendFlowTableRows(std::string& out, const frmBorewise& form, const RowOutput& row,
                         const ComparisonOptions& options)
{
    // Each worker thread keeps one calculator, whose window model is started once.
    thread_local FlowTableCalculator calculator;
    thread_local FlowTable table;
    calculator.Compute(form, QString(), flowTableStep, options, table);
    if (!table.available) {
        RowOutput refused = row;
        refused.message = table.message;
        AppendFlowTableErrorRow(out, refused);
        return;
    }
    // The cells every row of the table repeats, written once.
    std::string tag, dpUnit, flowUnit;
    const QString group = flowTablePlain ? QLocale().groupSeparator() : QString();
    AppendCell(tag, row.tag);
    AppendCell(dpUnit, table.dpUnit);
    AppendCell(flowUnit, table.flowUnit);
    bool first = true;
    for (const FlowTableRow& r : table.rows) {
        if (!first)
            out += '\n';
        first = false;
        out += tag;
        out += ',';
        char percent[4];
        out.append(percent, std::to_chars(percent, percent + sizeof percent, r.percentDp).ptr);
        out += ',';
        AppendCell(out, r.dp);
        out += ',';
        out += dpUnit;
        out += ',';
        AppendFlowCell(out, r.flow, group);
        out += ',';
        out += flowUnit;
        for (const QString* cell : {&r.percentFlow, &r.maLinearDp, &r.maSquareRoot}) {
            out += ',';
            AppendCell(out, *cell);
        }
        out += ',';
        AppendFlowCell(out, r.isoFlow, group);
        out += ',';
        AppendCell(out, r.message);
        out += ',';
    }
}

void AppendFlowTableErrorRow(std::string& out, const RowOutput& row)
{
    AppendCell(out, row.tag);
    out.append(std::size_t(FlowTableColumnCount - 3), ',');
    out += ',';
    AppendCell(out, row.message);
    out += ',';
    AppendCell(out, row.error);
}

}  // namespace borewise::batch
