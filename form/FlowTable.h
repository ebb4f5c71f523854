#pragma once
// The flow table of the plate on the calculator: the flow it passes at 0, 10, 20 ... 100 % of a
// full-scale differential pressure, with the current of a 4-20 mA transmitter linear in Δp and
// of one that extracts the root (linear in flow), for calibrating the transmitter and setting up
// the flow computer. Each flow is the calculator's own: a copy of the calculator's case is
// switched to flow rate mode, as a click on "Flow Rate" would, and each row's Δp is written into
// its differential pressure field, so that the calculation (with the steam and gas expansion
// factor at that Δp) runs exactly as it runs in the window. The 100 % row at the case's own Δp
// therefore reads the calculator's flow to the digit. Beside it, the same Δp by ISO 5167-2:2003
// (form/MethodComparison.h). Shared by the flow table window and borewise-batch --flow-table.

#include "core/Platform.h"
#include "form/MethodComparison.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace borewise {

class frmBorewise;  // form/frmBorewise.h

// The steps of % of full-scale Δp a table may have, and the one it starts with.
constexpr int FlowTableSteps[] = {5, 10, 20, 25};
constexpr int DefaultFlowTableStep = 10;
// A step that is not one of FlowTableSteps.
bool IsFlowTableStep(int step);

struct FlowTableRow {
    int percentDp = 0;
    // The cells as shown, in the user's number format; `flow` is the calculator's flow text. A
    // row the calculator refuses has `message` (its message line) and no figures after `dp`.
    QString dp, flow, percentFlow, maLinearDp, maSquareRoot, isoFlow, message;
    // The same figures before they are rounded for display (flow and Δp in the displayed
    // units); hasFlow false where the calculator gave none.
    bool hasFlow = false;
    double dpValue = 0, flowValue = 0, flowFraction = 0, isoValue = 0;
    bool hasIso = false;
    float Y = 1;  // the calculation's expansion factor at this Δp (1 for a liquid)
};

struct FlowTable {
    // The calculator has a result, so the plate is known; without one, `message` is the
    // calculator's message line and there are no rows.
    bool available = false;
    QString message;
    QString fullScale;         // the full-scale Δp text, in the calculator's Δp unit
    QString dpUnit, flowUnit;  // the calculator's units ("Inches Water", "Gallons/Minute")
    int step = DefaultFlowTableStep;
    QList<FlowTableRow> rows;  // 0 %, step, 2 step ... 100 %
    Fluid fluid = Fluid::Liquid;
};

// The note under a table, on what it shows of the square-root law: for a liquid that the flow
// follows √Δp, for steam and gas how far the expansion factor takes it away (at the lowest step).
QString FlowTableNote(const FlowTable& table);

// The standard's flow, in the window's flow unit, at a Δp (in its Δp unit) for the case that
// `atFullScale` compared in flow rate mode, everything but Δp as there; none without a
// solution. Equals CompareWithStandard's isoResult for the case at that Δp
// (form/FlowTable_Standard.cpp).
class StandardFlows {
public:
    explicit StandardFlows(const Comparison& atFullScale);
    std::optional<double> At(double dp) const;

private:
    std::optional<standard::MassFlowSolver> solver_;
    double kgSPerFlowUnit_ = 0, paPerDeltaPUnit_ = 0;
};

// Works out flow tables: keeps a window model of its own into which it copies a calculator's
// case, so that nothing on the calculator changes. Not for use from two threads at once.
class FlowTableCalculator {
public:
    FlowTableCalculator();
    ~FlowTableCalculator();
    FlowTableCalculator(const FlowTableCalculator&) = delete;
    FlowTableCalculator& operator=(const FlowTableCalculator&) = delete;

    // The table for the case on `main` at the step `step` (one of FlowTableSteps). The full
    // scale is `fullScale` when it is a number above 0, else the case's Δp (typed, or found in
    // differential pressure mode). The standard's column uses `options` as the method sheet does.
    FlowTable Compute(const frmBorewise& main, const QString& fullScale, int step, const ComparisonOptions& options);
    // The same into `table`, whose rows' storage is used again: the batch tool works out one
    // table a row, and a new list of rows each time costs a large allocation.
    void Compute(const frmBorewise& main, const QString& fullScale, int step, const ComparisonOptions& options,
                 FlowTable& table);

private:
    struct Model;
    std::unique_ptr<Model> model_;
};

}  // namespace borewise
