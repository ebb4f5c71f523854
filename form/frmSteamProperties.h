#pragma once
// The steam and water property window's behaviour, without widgets: a pressure (gauge or
// absolute, in the calculator's pressure units) and a temperature (°F or °C) or a saturated
// phase give the IAPWS-IF97 state (properties/IF97.h), shown again after every key: the region
// or phase, the saturation temperature at the pressure, the density in the calculator's density
// units, the specific volume, the viscosity, κ, cp/cv and the specific enthalpy. A state
// outside the formulation's range, or none at all, shows its reason in `message` and no
// figures. "Use in Calculator" hands the calculator what a user would type (Entry) and changes
// nothing else; EnterInCalculator types it into the calculator's model. The window reads the
// calculator's state and never writes it itself.
//
// The Qt window (ui/frmSteamPropertiesView.h) is built from frmSteamPropertiesDesign(), one
// widget per control, objectName = the control's name:
//   frmSteamProperties  the window, non-modal; title Caption
//   txtPressure, cboPressureUnit, optGauge, optAbsolute   the pressure (fraPressure)
//   txtTemperature, optDegF, optDegC, optSatVapour, optSatLiquid   the temperature or phase
//                       (fraTemperature); txtTemperature disabled for a saturated phase
//   lblPhase, lblSatTemp, lblDensity (with cboDensityUnit), lblVolume, lblViscosity, lblKappa,
//   lblCpCv, lblEnthalpy   the figures, beside their captions (lbl...Caption)
//   lblMessage          `message`: why there are no figures
//   cmdUseInCalculator  enabled with figures; hands Use() to useInCalculator
//   cmdClose            closes the window (closeWindow)
//
// Files: frmSteamProperties.cpp the state and its figures, frmSteamProperties_Design.cpp its
// design.

#include "core/CalculatorState.h"
#include "form/Design.h"
#include "form/WindowModel.h"
#include "properties/IF97.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace borewise {

class frmBorewise;     // form/frmBorewise.h
class frmMethodSheet;  // form/frmMethodSheet.h

const FormDesign& frmSteamPropertiesDesign();

// The property window's entry fields hold at most this many characters, as the calculator's do.
constexpr int PropertyFieldLength = 9;

// The calculator's own water at 60 °F, lb/ft³: the flowing specific gravity of a liquid is its
// density over this.
constexpr double WaterDensity60F = 62.366;

class frmSteamProperties : public WindowModel {
public:
    // Starts from the calculator's pressure (text, unit, gauge or absolute) and density unit.
    explicit frmSteamProperties(const CalculatorState& main);

    static inline const QString Caption = QStringLiteral("Steam & Water Properties");

    TextField txtPressure{ControlId::None}, txtTemperature{ControlId::None};
    ComboBox cboPressureUnit{ControlId::None}, cboDensityUnit{ControlId::None};
    OptionButton optGauge{ControlId::None}, optAbsolute{ControlId::None};
    OptionButton optDegF{ControlId::None}, optDegC{ControlId::None}, optSatVapour{ControlId::None},
        optSatLiquid{ControlId::None};
    Label lblPhase{ControlId::None}, lblSatTemp{ControlId::None}, lblDensity{ControlId::None},
        lblVolume{ControlId::None}, lblViscosity{ControlId::None}, lblKappa{ControlId::None}, lblCpCv{ControlId::None},
        lblEnthalpy{ControlId::None}, lblMessage{ControlId::None};
    Button cmdUseInCalculator{ControlId::None};

    // --- the window as the binder sees it
    const FormDesign& Form() const override { return frmSteamPropertiesDesign(); }
    // cmdUseInCalculator, cmdClose; the controls by name are the model's own (Own), and the focus
    // coming into a field selects its text (the numeric fields' default).
    const HandlerTable& Handlers() override { return handlers_; }

    // Typing and whole-text edits by the shared rules with the calculator's key filter, then
    // the figures again; so after every choice.
    void Type(TextField& field, QStringView keys) override;
    void UserEdit(TextField& field, const QString& text, int caret = -1) override;
    void Select(ComboBox& combo, int row) override;
    void Select(OptionButton& option) override;

    // The state the figures show, while there are figures; otherwise `message` says why.
    bool HasFigures() const { return figures_; }
    const properties::State& state() const { return state_; }
    const QString& message() const { return lblMessage.caption; }

    // What "Use in Calculator" enters, as the user would: steam (superheated or saturated,
    // user-entered density in the calculator's density unit) or a liquid (its flowing specific
    // gravity), and the method sheet's viscosity (mPa·s) and κ (steam only).
    struct Entry {
        Fluid fluid = Fluid::Steam;
        bool saturated = false;  // steam: optSaturated, else optSuperheated
        QString density;         // steam: txtDensity, in the calculator's density unit
        QString sgf;             // liquid: txtSGf
        QString viscosity;       // the sheet's txtViscosity
        QString kappa;           // the sheet's txtKappa; empty for a liquid
    };
    // None while there are no figures.
    std::optional<Entry> Use() const;
    // cmdUseInCalculator hands Use() to this (the calculator's window sets it); cmdClose calls
    // closeWindow.
    std::function<void(const Entry&)> useInCalculator;
    std::function<void()> closeWindow;

    // Reads the fields and shows the figures again.
    void Recompute();

private:
    void ShowFigures();
    void ClearFigures(const QString& reason);

    const CalculatorState& main_;
    properties::State state_;
    bool figures_ = false;
    UnitList pressureUnits_, densityUnits_;  // the calculator's, as it was opened from
    HandlerTable handlers_;
};

// Types `entry` into the calculator's model as the user would: the flow type and steam options
// that must change clicked, the figure written into its field (runs its handler); then into the
// method sheet's fields when a sheet is given.
void EnterInCalculator(frmBorewise& main, const frmSteamProperties::Entry& entry, frmMethodSheet* sheet);

// `value` as a field would hold it typed: no grouping, six significant digits at most, no more
// than `maxLength` characters (decimals dropped to fit), in the user's number format.
QString TypedFigure(double value, int maxLength = PropertyFieldLength);

}  // namespace borewise
