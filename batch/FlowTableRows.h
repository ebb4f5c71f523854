#pragma once
// The output of `borewise-batch --flow-table STEP`: for each input row, the flow table of its
// plate (form/FlowTable.h) as one output row per step, from 0 to 100 % of the row's own
// differential pressure, with the cells the flow table window shows. Each unit column follows
// the value column it belongs to; iso_flow is in flow_unit too. A row without a result (an
// input error or a calculator message) is one output row with its tag, message and error only;
// a step the calculator refuses has its message and no figures after dp_unit.

#include "batch/BatchRow.h"
#include "form/MethodComparison.h"

#include <string>

namespace borewise {
class frmBorewise;
}

namespace borewise::batch {

inline const char* const FlowTableHeader = "tag,percent_dp,dp,dp_unit,flow,flow_unit,percent_flow,ma_linear_dp,"
                                           "ma_square_root,iso_flow,message,error";
constexpr int FlowTableColumnCount = 12;

// The step of the tables (one of FlowTableSteps), or 0 for the ordinary output; set once,
// before any row is sized, with whether the flow cells go without digit grouping.
void SetFlowTableRows(int step, bool plainNumbers);
int FlowTableRowsStep();

// Appends the rows of the flow table of the case on `form`, the end state of `row`, each but
// the last followed by a line end (the caller ends the last, as it ends any row).
void AppendFlowTableRows(std::string& out, const frmBorewise& form, const RowOutput& row,
                         const ComparisonOptions& options);
// The one output row of an input row that has no table: its tag, message and error.
void AppendFlowTableErrorRow(std::string& out, const RowOutput& row);

}  // namespace borewise::batch
