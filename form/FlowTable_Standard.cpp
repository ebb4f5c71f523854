// The standard's flow at each step of a flow table without comparing the whole case again.
// CompareWithStandard works out the steam state, the metals, the uncertainties and the
// pressure loss, none of which a step changes; only Δp differs from step to step. This path
// solves the full-scale comparison's SI case at the step's Δp alone: it bought borewise-batch
// --flow-table 10 from 0.13 to 0.18x of the plain rate at 1 thread and from 0.23 to 0.30x at 8
// (bench/batch_method_sheet.sh, on a machine loaded about twice over). The plate's terms of C
// are worked out once a table (standard::MassFlowSolver): 2,450 to 1,990 instructions a step
// (callgrind, --flow-table 10, 2,000 rows of bench/batch_rows.py), 74,100 to 74,600 rows/s at
// 1 thread.
// tests/batch/TestFlowTable.cpp holds it equal to CompareWithStandard at every step.

#include "form/FlowTable.h"

namespace borewise {

StandardFlows::StandardFlows(const Comparison& atFullScale)
{
    if (!atFullScale.available || atFullScale.unknown != standard::Unknown::MassFlow || atFullScale.kgSPerFlowUnit <= 0)
        return;
    standard::Case plate = atFullScale.input;
    plate.massFlow = 0;
    solver_.emplace(plate);
    kgSPerFlowUnit_ = atFullScale.kgSPerFlowUnit;
    paPerDeltaPUnit_ = atFullScale.paPerDeltaPUnit;
}

std::optional<double> StandardFlows::At(double dp) const
{
    if (!solver_)
        return std::nullopt;
    const standard::Solution s = solver_->At(dp * paPerDeltaPUnit_);
    if (!s.solved())
        return std::nullopt;
    return s.figures.massFlow / kgSPerFlowUnit_;
}

}  // namespace borewise
