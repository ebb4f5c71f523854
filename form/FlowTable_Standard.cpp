// The standard's flow at each step of a flow table without comparing the whole case again.
// CompareWithStandard works out the steam state, the metals, the uncertainties and the
// pressure loss, none of which a step changes; only Δp differs from step to step. This path
// solves the full-scale comparison's SI case at the step's Δp alone: it bought borewise-batch
// --flow-table 10 from 0.13 to 0.18x of the plain rate at 1 thread and from 0.23 to 0.30x at 8
// (bench/batch_method_sheet.sh, on a machine loaded about twice over).
// tests/batch/TestFlowTable.cpp holds it equal to CompareWithStandard at every step.

#include "form/FlowTable.h"

namespace borewise {

std::optional<double> StandardFlowAt(const Comparison& atFullScale, double dp)
{
    if (!atFullScale.available || atFullScale.unknown != standard::Unknown::MassFlow || atFullScale.kgSPerFlowUnit <= 0)
        return std::nullopt;
    standard::Case k = atFullScale.input;
    k.deltaP = dp * atFullScale.paPerDeltaPUnit;
    k.massFlow = 0;
    const standard::Solution s = standard::Solve(k, standard::Unknown::MassFlow);
    if (!s.solved())
        return std::nullopt;
    return s.figures.massFlow / atFullScale.kgSPerFlowUnit;
}

}  // namespace borewise
