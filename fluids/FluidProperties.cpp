/*
 * Fills the flowing specific gravity field from the density field and sets the compressibility
 * warning from the pressure field, each after applying the unit factor of the selected list entry
 * and rounding to single precision.
 */
#include "fluids/FluidProperties.h"

#include "core/Numbers.h"

namespace borewise {

void CalcSGf(CalculatorState& state)
{
    // Emptied first, so a density that fails the test below leaves no old result; 50 at a unit
    // factor of 1 gives 50 / 62.366 = 0.8017.
    SetText(state, state.txtSGf, QString());
    float density;
    if (!state.txtDensity.text.isEmpty() && ReadSingle(state.txtDensity.text, density) && density > 0) {
        const double factor = ToDouble(ListText(state.DensityUnitList, state.cboDensityUnit));
        const float rho = Sng(density * factor);
        const float water = ToSingle(Localized(QStringLiteral("62.366")));
        const float sg = Sng(double(rho) / water);
        SetText(state, state.txtSGf, FormatFixed(sg, 4));
    }
}

void ZfCompWarningCheck(CalculatorState& state)
{
    if (!state.optCompCorrNone.value) {
        state.fraZfCompWarning.visible = false;
        return;
    }
    // Stays 0 for an unreadable pressure, which hides the warning; exactly 400 is still yellow and
    // exactly 200 shows none.
    float pressure = 0;
    float value;
    if (ReadSingle(state.txtPf.text, value)) {
        pressure = Sng(double(value) * ToSingle(ListText(state.PressUnitList, state.cboPressUnit)));
        if (state.optPabsolute.value)
            pressure = Sng(double(pressure) - 14.7);
    }
    if (pressure > 400.0f) {
        state.fraZfCompWarning.visible = true;
        state.fraZfCompWarning.back = Colour::Red;
        state.lbl2ZfCompWarning.caption = QStringLiteral("will result in erroneous computations.");
    } else if (pressure > 200.0f) {
        state.fraZfCompWarning.visible = true;
        state.fraZfCompWarning.back = Colour::Yellow;
        state.lbl2ZfCompWarning.caption = QStringLiteral("may result in erroneous computations.");
    } else {
        state.fraZfCompWarning.visible = false;
    }
}

}  // namespace borewise
