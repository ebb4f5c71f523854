// The liquid calculation: flow rate, differential pressure or beta ratio, all in closed form.

#include "calc/CalcParts.h"

#include <cmath>

namespace borewise {

using namespace calcparts;

void OrificeCalcLiquid(CalculatorState& state, Platform& platform)
{
    Inputs in = ReadInputs(state, false);
    if (in.kind == FlowUnitKind::Mass)
        state.SGb = 1.0f;
    state.Msg.clear();
    const double sgf = state.SGf, sgb = state.SGb;

    const Mode mode = SelectedMode(state);
    if (!BeginResult(state, platform, mode, in))
        return;

    Workings& w = state.workings;
    w.flowConstant = LiquidConstant;
    w.SGf = state.SGf;
    w.SGb = state.SGb;
    w.density = Sng(double(state.SGf) * WaterDensity);
    w.baseDensity = Sng(double(state.SGb) * WaterDensity);

    const double b = in.beta, d = in.D;
    switch (mode) {
    case Mode::Flow: {
        const double k = w.K = DischargeTerm(in.beta);
        const float q = Sng(k * LiquidConstant * b * b * d * d * std::sqrt(double(in.h) * sgf) / sgb);
        ShowFlow(state, q, in);
        break;
    }
    case Mode::DeltaP: {
        const double k = w.K = DischargeTerm(in.beta);
        const double root = (sgb * in.Q) / (k * LiquidConstant * b * b * d * d);
        const float h = Sng(root * root / sgf);
        if (h <= DeltaPMax)
            ShowDeltaP(state, h, in);
        else
            ShowMessage(state, DeltaPOutOfRange, Colour::Red);
        break;
    }
    case Mode::Beta: {
        // X = 0.6 β² ÷ √(1 − β⁴), solved for β in closed form.
        const float x = Sng((sgb * in.Q) / (d * LiquidConstant * d * std::sqrt(double(in.h) * sgf)));
        const float x2 = Sng(double(x) * x);
        // An overflowing X stands for a flow far too high for the pipe: beta tends to 1.
        const double ratio = std::isinf(x2) ? 1.0 : double(x2) / (double(x2) + double(CdSquared));
        const float beta = Sng(std::pow(ratio, 0.25));
        w.beta = beta;
        w.K = DischargeTerm(beta);
        PostProcessBeta(state, beta, SteamBetaTexts.unresolved);
        break;
    }
    case Mode::None:
        break;
    }
}


}  // namespace borewise
