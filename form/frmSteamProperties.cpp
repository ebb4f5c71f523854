/*
 * Turns a pressure, with either a temperature or a saturated phase, into a steam or water state
 * and keeps its displayed figures in step with the fields. The typing, editing and selecting
 * methods pass the change to WindowModel, then call Recompute, which reads the fields, sets
 * `state_` and ends in ShowFigures or ClearFigures. Those two set `figures_`, which decides
 * whether Use() may read `state_`. Use() turns the state into field texts, and EnterInCalculator
 * writes these into the calculator and, when there is one, the method sheet.
 */
#include "form/frmSteamProperties.h"

#include "core/Numbers.h"
#include "fluids/DataChecks.h"
#include "form/MethodComparison.h"
#include "form/frmBorewise.h"
#include "form/frmMethodSheet.h"
#include "units/UnitCatalogues.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace borewise {

namespace {

using properties::Phase;
using properties::State;

// Pressure and density in SI with the method comparison's factors (form/MethodComparison.h).
constexpr double KjKgPerBtuLb = 2.326;  // the International Table Btu per pound

// `value` with `digits` significant digits, grouped, in the user's number format.
QString Significant(double value, int digits)
{
    // Zero is set apart because log10(0) is minus infinity, which has no int value. With 6 digits,
    // 0.0123 has magnitude -2 and gets 7 decimals; 1234.5 has magnitude 3 and gets 2.
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    return FormatFixed(value, std::max(0, digits - 1 - magnitude));
}

QString Temperatures(double kelvin)
{
    const double celsius = kelvin - standard::exact::ZeroCelsius;
    return FormatFixed(celsius, 2) + QStringLiteral(" °C (") + FormatFixed(celsius * 1.8 + 32.0, 2)
           + QStringLiteral(" °F)");
}

QString PhaseText(const State& s)
{
    QString phase;
    switch (s.phase) {
    case Phase::Liquid: phase = QStringLiteral("Compressed liquid"); break;
    case Phase::Vapour: phase = QStringLiteral("Superheated steam"); break;
    case Phase::Supercritical: phase = QStringLiteral("Supercritical fluid"); break;
    case Phase::SaturatedLiquid: phase = QStringLiteral("Saturated liquid"); break;
    case Phase::SaturatedVapour: phase = QStringLiteral("Saturated vapour"); break;
    }
    return phase + QStringLiteral(", IF97 region ") + QString::number(int(s.region));
}

// Supercritical fluid counts as steam here, so Use() enters it by density and κ, not by specific
// gravity.
bool IsSteam(Phase phase) { return phase != Phase::Liquid && phase != Phase::SaturatedLiquid; }

// The factor (element 0) of the selected row of a unit list, or 0.
double Factor(const UnitList& list, const ComboBox& combo) { return ToDouble(ListText(list, combo)); }

QString Reason(properties::Failure failure) { return QString::fromUtf8(properties::FailureText(failure)); }

}  // namespace

QString TypedFigure(double value, int maxLength)
{
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    // Six significant digits to start with; the loop then formats `value` afresh with one decimal
    // fewer, so the last digit is rounded, not cut. With a limit of 9, 0.00123456 starts at 8
    // decimals and 10 characters, and becomes 0.0012346. The whole-number part is never shortened.
    int decimals = std::max(0, 5 - magnitude);
    QString text = FormatFixed(value, decimals, false);
    while (text.size() > maxLength && decimals > 0)
        text = FormatFixed(value, --decimals, false);
    return WithoutTrailingZeros(text);
}

// Keeps a reference to `main`, which must outlive this window: Use() reads its density unit again
// later.
frmSteamProperties::frmSteamProperties(const CalculatorState& main) : main_(main)
{
    Own({
        {"txtPressure", &txtPressure},
        {"txtTemperature", &txtTemperature},
        {"cboPressureUnit", &cboPressureUnit},
        {"cboDensityUnit", &cboDensityUnit},
        {"optGauge", &optGauge},
        {"optAbsolute", &optAbsolute},
        {"optDegF", &optDegF},
        {"optDegC", &optDegC},
        {"optSatVapour", &optSatVapour},
        {"optSatLiquid", &optSatLiquid},
        {"lblPhase", &lblPhase},
        {"lblSatTemp", &lblSatTemp},
        {"lblDensity", &lblDensity},
        {"lblVolume", &lblVolume},
        {"lblViscosity", &lblViscosity},
        {"lblKappa", &lblKappa},
        {"lblCpCv", &lblCpCv},
        {"lblEnthalpy", &lblEnthalpy},
        {"lblMessage", &lblMessage},
        {"cmdUseInCalculator", &cmdUseInCalculator},
    });
    // The calculator's values are put in after this call, so they replace whatever the design gave
    // these controls.
    StartFromDesign();
    pressureUnits_ = main.PressUnitList;
    densityUnits_ = main.DensityUnitList;
    cboPressureUnit.rows = main.cboPressUnit.rows;
    cboDensityUnit.rows = main.cboDensityUnit.rows;
    if (pressureUnits_.isEmpty()) {  // a calculator not yet loaded: the catalogues' own lists
        FillList(cboPressureUnit, pressureUnits_, PressUnitCatalogue(), QString());
        FillList(cboDensityUnit, densityUnits_, DensityUnitCatalogue(), QString());
    }
    // A negative index, no row chosen, becomes the first row.
    cboPressureUnit.index = std::max(0, main.cboPressUnit.index);
    cboDensityUnit.index = std::max(0, main.cboDensityUnit.index);
    txtPressure.text = main.txtPf.text.left(PropertyFieldLength);
    // Absolute is taken only when it alone is set in the calculator; with both or neither set,
    // gauge is. Exactly one of the two is then on.
    optGauge.value = main.optPgauge.value || !main.optPabsolute.value;
    optAbsolute.value = !optGauge.value;
    // A saturated phase needs no temperature, so a usable pressure alone is enough for the window
    // to open with figures.
    optSatVapour.value = true;
    // The callbacks are tested at the click, not here, so they can be set after construction or
    // left empty.
    handlers_ = {
        {"cmdUseInCalculator", Event::Click,
         [this] {
             if (const auto entry = Use(); entry && useInCalculator)
                 useInCalculator(*entry);
         }},
        {"cmdClose", Event::Click,
         [this] {
             if (closeWindow)
                 closeWindow();
         }},
    };
    Recompute();
}

void frmSteamProperties::Type(TextField& field, QStringView keys)
{
    // The temperature field is disabled for a saturated phase. Its text stays, and is read again
    // once °F or °C is chosen.
    if (!field.enabled)
        return;
    WindowModel::Type(field, keys);  // the calculator's key filter
    Recompute();
}

void frmSteamProperties::UserEdit(TextField& field, const QString& text, int caret)
{
    if (!field.enabled)
        return;
    WindowModel::UserEdit(field, text, caret);
    Recompute();
}

void frmSteamProperties::Select(ComboBox& combo, int row)
{
    // Choosing the current row again changes nothing, so nothing is recomputed.
    if (row < 0 || row >= combo.rows.size() || row == combo.index)
        return;
    WindowModel::Select(combo, row);
    Recompute();
}

void frmSteamProperties::Select(OptionButton& option)
{
    if (option.value)
        return;
    // The two groups: gauge or absolute, and the temperature's unit or the saturated phase.
    const std::array<OptionButton*, 2> pressure{&optGauge, &optAbsolute};
    // One group of four: choosing a saturated phase switches off both temperature units, and
    // choosing a unit ends the saturated phase.
    const std::array<OptionButton*, 4> temperature{&optDegF, &optDegC, &optSatVapour, &optSatLiquid};
    if (std::find(pressure.begin(), pressure.end(), &option) != pressure.end()) {
        for (OptionButton* o : pressure)
            o->value = o == &option;
    } else {
        for (OptionButton* o : temperature)
            o->value = o == &option;
    }
    Recompute();
}

void frmSteamProperties::Recompute()
{
    const bool saturated = optSatVapour.value || optSatLiquid.value;
    txtTemperature.enabled = !saturated;
    txtTemperature.back = saturated ? Colour::LightGrey : Colour::Window;

    double pressure = 0;
    if (!ReadDouble(txtPressure.text, pressure))
        return ClearFigures(QStringLiteral("Enter the pressure."));
    // The unit's factor brings the figure to psi, and the atmosphere is added in psi, so this must
    // come before the change to pascals. With an atmosphere of 14.696 psi, 100 psi gauge is
    // 114.696 psi absolute, about 790.8 kPa.
    double psi = pressure * Factor(pressureUnits_, cboPressureUnit);
    if (optGauge.value)
        psi += Atmosphere();
    const double p = psi * PascalsPerPsi;

    if (optSatVapour.value) {
        state_ = properties::SaturatedVapour(p);
    } else if (optSatLiquid.value) {
        state_ = properties::SaturatedLiquid(p);
    } else {
        double temperature = 0;
        if (!ReadDouble(txtTemperature.text, temperature))
            return ClearFigures(QStringLiteral("Enter the temperature."));
        // For example, 212 °F becomes 100 °C and is passed on as 373.15 K.
        const double celsius = optDegF.value ? (temperature - 32.0) / 1.8 : temperature;
        state_ = properties::AtPressureTemperature(p, celsius + standard::exact::ZeroCelsius);
    }
    if (!state_.ok())
        return ClearFigures(Reason(state_.failure));
    ShowFigures();
}

void frmSteamProperties::ClearFigures(const QString& reason)
{
    // `state_` may still hold an earlier state or a failed one; this flag is what keeps Use() from
    // handing it out.
    figures_ = false;
    for (Label* l : {&lblPhase, &lblSatTemp, &lblDensity, &lblVolume, &lblViscosity, &lblKappa, &lblCpCv, &lblEnthalpy})
        l->caption.clear();
    lblMessage.caption = reason;
    lblMessage.visible = true;
    cmdUseInCalculator.enabled = false;
}

// Call only with a `state_` that is ok(), as Recompute does.
void frmSteamProperties::ShowFigures()
{
    const State& s = state_;
    figures_ = true;
    lblMessage.caption.clear();
    lblMessage.visible = false;  // it lies over the first figures
    lblPhase.caption = PhaseText(s);
    // A valid state can lie at a pressure with no saturation temperature, so a failure here
    // changes this one label and leaves the other figures standing.
    const properties::Value Ts = properties::SaturationTemperature(s.pressure);
    // The reason in short, to fit beside its caption: the state's pressure is in range, so
    // only these two are possible.
    if (Ts.ok())
        lblSatTemp.caption = Temperatures(Ts.value);
    else if (Ts.failure == properties::Failure::AboveCriticalPressure)
        lblSatTemp.caption = QStringLiteral("none above 22.064 MPa");
    else
        lblSatTemp.caption = QStringLiteral("none below 611.213 Pa");
    // The factor is the unit's size in lb/ft³, so the density goes from kg/m³ to lb/ft³ and is
    // then divided by it. With a factor of 1, 1000 kg/m³ shows as 62.4280. A factor of 0, an
    // unreadable row, leaves the figure empty instead of dividing by zero.
    const double factor = Factor(densityUnits_, cboDensityUnit);
    lblDensity.caption = factor > 0 ? Significant(s.density / KgM3PerLbFt3 / factor, 6) : QString();
    lblVolume.caption = Significant(1.0 / s.density, 6) + QStringLiteral(" m³/kg (")
                        + Significant(KgM3PerLbFt3 / s.density, 6) + QStringLiteral(" ft³/lb)");
    lblViscosity.caption = Significant(s.viscosity * 1e3, 6) + QStringLiteral(" mPa·s");
    lblKappa.caption = FormatFixed(s.IsentropicExponent(), 4);
    // The ratio may have no finite value, and the text then stands in for a number.
    lblCpCv.caption = std::isfinite(s.HeatCapacityRatio()) ? FormatFixed(s.HeatCapacityRatio(), 4)
                                                           : QStringLiteral("none at the critical point");
    // From J/kg: 2,675,500 gives 2,675.5 kJ/kg and 1,150.3 Btu/lb.
    lblEnthalpy.caption = FormatFixed(s.enthalpy / 1e3, 1) + QStringLiteral(" kJ/kg (")
                          + FormatFixed(s.enthalpy / 1e3 / KjKgPerBtuLb, 1) + QStringLiteral(" Btu/lb)");
    cmdUseInCalculator.enabled = true;
}

std::optional<frmSteamProperties::Entry> frmSteamProperties::Use() const
{
    if (!figures_)
        return std::nullopt;
    Entry entry;
    const double lbFt3 = state_.density / KgM3PerLbFt3;
    entry.viscosity = TypedFigure(state_.viscosity * 1e3, SheetFieldLength);
    if (IsSteam(state_.phase)) {
        entry.fluid = Fluid::Steam;
        // Superheated and supercritical states both leave this false and so go in under the
        // superheated option.
        entry.saturated = state_.phase == Phase::SaturatedVapour;
        // In the calculator's density unit, with its own factor, so that it reads back lbFt3.
        const double factor = ToDouble(ListText(main_.DensityUnitList, main_.cboDensityUnit));
        // The unit is the one chosen in the calculator at this moment, which can differ from the
        // one in this window's own density list. Without a usable factor the figure stays in
        // lb/ft³.
        entry.density = TypedFigure(factor > 0 ? lbFt3 / factor : lbFt3);
        entry.kappa = TypedFigure(state_.IsentropicExponent(), SheetFieldLength);
    } else {
        entry.fluid = Fluid::Liquid;
        // Water at 998 kg/m³ is about 62.303 lb/ft³, a specific gravity of about 0.999. `density`
        // and `kappa` stay empty for a liquid.
        entry.sgf = TypedFigure(lbFt3 / WaterDensity60F);
    }
    return entry;
}

void EnterInCalculator(frmBorewise& main, const frmSteamProperties::Entry& entry, frmMethodSheet* sheet)
{
    // The options are chosen from the general to the particular, and the figure is written last,
    // after whatever choosing them sets off.
    if (entry.fluid == Fluid::Steam) {
        main.Select(main.optSteam);
        main.Select(entry.saturated ? main.optSaturated : main.optSuperheated);
        main.Select(main.optSteamUser);
        main.UserEdit(main.txtDensity, entry.density);
    } else {
        main.Select(main.optLiquid);
        main.Select(main.optSgUser);
        main.UserEdit(main.txtSGf, entry.sgf);
    }
    // Without a sheet the viscosity and κ are not entered anywhere. A liquid has an empty κ, and
    // the sheet's field then keeps what it held.
    if (sheet) {
        sheet->SetText(sheet->txtViscosity, entry.viscosity);
        if (!entry.kappa.isEmpty())
            sheet->SetText(sheet->txtKappa, entry.kappa);
    }
}

}  // namespace borewise
