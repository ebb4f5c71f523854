// The fluid panel: flow type, specific gravity, temperature, density and steam, pressure
// and the compressibility correction.

#include "form/frmBorewise.h"

#include "core/Messages.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"

namespace borewise {

void frmBorewise::FlowTypeColours(OptionButton& selected)
{
    for (OptionButton* o : {&optLiquid, &optSteam, &optGas})
        o->back = o == &selected ? Colour::Green : Colour::Silver;
}

// The frames of the fluid panel the flow type shows; the others are hidden.
void frmBorewise::ShowFluidFrames(Fluid type)
{
    fraSG.visible = type == Fluid::Liquid;
    fraTemp.visible = type == Fluid::Gas;
    fraGasSG.visible = type == Fluid::Gas;
    fraPress.visible = type != Fluid::Liquid;
    fraDensity.visible = type != Fluid::Gas;
    fraCompCorrection.visible = type == Fluid::Gas;
}

// `SuppressCalc` spans the whole reconfiguration, so the nested handlers started by `SetText`,
// `Select` and the loaders do not recalculate on a half-switched panel. One `Recalculate` follows
// once everything is set. `FlowType` must be set before the loaders, which choose their rows by
// it.
void frmBorewise::optLiquid_Click()
{
    SuppressCalc = true;
    FlowType = Fluid::Liquid;
    FlowTypeColours(optLiquid);
    ShowFluidFrames(Fluid::Liquid);
    // Liquid and steam share this frame: it sits at 1320 here and at 360 for steam, so each
    // handler has to place it again.
    fraDensity.geometry.top = 1320;
    fraDensity.enabled = false;
    lblSteamTbl.visible = false;
    DenOptEnableOff();
    DenEnableOff();
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    // Runs `optSgUser_Click` only if the option was not already selected; otherwise the specific
    // gravity typed earlier stays in the field.
    Select(optSgUser);
    SuppressCalc = false;
    Recalculate();
    SetFocus(ControlId::txtSGf);
}

void frmBorewise::optSteam_Click()
{
    SuppressCalc = true;
    FlowType = Fluid::Steam;
    FlowTypeColours(optSteam);
    lblMsg.caption.clear();
    lblMsg.back = Colour::LightGrey;
    ShowFluidFrames(Fluid::Steam);
    fraDensity.geometry.top = 360;
    fraPress.geometry.width = 9015;
    fraDensity.enabled = true;
    lblSteamTbl.visible = true;
    DenEnableOn();
    DenOptEnableOn();
    // If this changes the option, `optSaturated_Click` already selects `optSteamUser`. If
    // saturated was selected before, no handler runs, and the next line is what leaves the steam
    // table choice.
    Select(optSaturated);
    Select(optSteamUser);
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    fraPress.enabled = true;
    cboPressUnit.enabled = true;
    SuppressCalc = false;
    Recalculate();
    SetFocus(ControlId::txtDensity);
}

void frmBorewise::optGas_Click()
{
    SuppressCalc = true;
    FlowType = Fluid::Gas;
    FlowTypeColours(optGas);
    ShowFluidFrames(Fluid::Gas);
    fraPress.geometry.width = 6555;
    fraTemp.enabled = true;
    TfEnableOn();
    ToptEnableOn();
    fraPress.enabled = true;
    cboPressUnit.enabled = true;
    ZfCompWarningCheck(*this);
    // Has to follow `ShowFluidFrames`, which shows `fraGasSG` for every gas: the click run by this
    // loader hides it again for a mass unit with `optCompDensity` selected.
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    SuppressCalc = false;
    Recalculate();
}

void frmBorewise::DenEnableOn()
{
    lblDensity.enabled = true;
    txtDensity.back = Colour::Window;
    cboDensityUnit.enabled = true;
}

// Clearing the text runs `txtDensity_Change`, which does nothing while `SuppressCalc` is set.
// `txtDensity.enabled` is left alone here; callers disable `fraDensity`, and that keeps the focus
// out of the field.
void frmBorewise::DenEnableOff()
{
    SetText(txtDensity, QString());
    lblDensity.enabled = false;
    txtDensity.back = Colour::LightGrey;
    cboDensityUnit.enabled = false;
}

void frmBorewise::DenOptEnableOn()
{
    for (Control* c : std::initializer_list<Control*>{&optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &lblSteamTbl})
        c->enabled = true;
}

void frmBorewise::DenOptEnableOff()
{
    for (Control* c : std::initializer_list<Control*>{&optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &lblSteamTbl})
        c->enabled = false;
}

void frmBorewise::TfEnableOn()
{
    txtTf.enabled = true;
    txtTf.back = Colour::Window;
    lblTf.enabled = true;
}

void frmBorewise::ToptEnableOn()
{
    optDegF.enabled = true;
    optDegC.enabled = true;
}

// `txtSGf` is disabled before it is cleared so that `txtSGf_Change` ignores the write. The density
// frame and field are enabled before `SetFocus`, which ignores a control that is disabled itself
// or through its container.
void frmBorewise::optSgCalc_Click()
{
    txtSGf.enabled = false;
    txtSGf.back = Colour::LightGrey;
    fraDensity.enabled = true;
    txtDensity.enabled = true;
    DenEnableOn();
    SetText(txtSGf, QString());
    SetFocus(ControlId::txtDensity);
    RecalculateUnlessSuppressed();
}

// `txtSGf` is enabled first so that it can take the focus. The closing recalculation is still
// needed when the field was already empty, since `SetText` then runs no handler.
void frmBorewise::optSgUser_Click()
{
    txtSGf.enabled = true;
    txtSGf.back = Colour::Window;
    fraDensity.enabled = false;
    DenEnableOff();
    SetText(txtSGf, QString());
    SetFocus(ControlId::txtSGf);
    RecalculateUnlessSuppressed();
}

void frmBorewise::optSaturated_Click()
{
    Select(optSteamUser);
    optSteamTbl.enabled = true;
    lblSteamTbl.enabled = true;
}

// The density source moves to `optSteamUser` before the table option is disabled, so a disabled
// option is never left selected. The focus is set here as well because `optSteamUser_Click` does
// not run when that option was already selected.
void frmBorewise::optSuperheated_Click()
{
    Select(optSteamUser);
    optSteamTbl.enabled = false;
    lblSteamTbl.enabled = false;
    SetFocus(ControlId::txtDensity);
}

// Disabling `txtDensity` first makes `txtDensity_Change` ignore text written from code. If the
// table has no density, the recalculation is skipped, but the focus still goes to the pressure,
// the value to correct.
void frmBorewise::optSteamTbl_Click()
{
    txtDensity.enabled = false;
    txtDensity.back = Colour::LightGrey;
    if (CalcSteamDensity(*this))
        RecalculateUnlessSuppressed();
    SetFocus(ControlId::txtPf);
}

void frmBorewise::optSteamUser_Click()
{
    txtDensity.enabled = true;
    txtDensity.back = Colour::Window;
    SetText(txtDensity, QString());
    SetFocus(ControlId::txtDensity);
    RecalculateUnlessSuppressed();
}

void frmBorewise::optDegF_Click() { RecalculateUnlessSuppressed(); }
void frmBorewise::optDegC_Click() { RecalculateUnlessSuppressed(); }
void frmBorewise::optPgauge_Click() { txtPf_Change(); }
void frmBorewise::optPabsolute_Click() { txtPf_Change(); }

// Also the common path for the pressure unit and the gauge/absolute options. Steam with the table
// selected needs its density refreshed before recalculating, and a failed look-up ends the
// handler. Gas renews the compressibility warning first.
void frmBorewise::txtPf_Change()
{
    switch (KnownFlowType(*this, platform_)) {
    case Fluid::Liquid: break;
    case Fluid::Steam:
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return;
        break;
    case Fluid::Gas: ZfCompWarningCheck(*this); break;
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::txtDensity_Change()
{
    // Leaves before `Msg` is cleared, so a write into the disabled field, or one made during a
    // flow type switch, keeps the current message.
    if (!txtDensity.enabled || SuppressCalc)
        return;
    Msg.clear();
    if (DensityChanged())
        Recalculate();
}

bool frmBorewise::DensityChanged()
{
    switch (KnownFlowType(*this, platform_)) {
    case Fluid::Liquid:
        if (optSgCalc.value)
            CalcSGf(*this);
        break;
    case Fluid::Steam:
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return false;
        break;
    case Fluid::Gas: break;
    }
    return true;
}

void frmBorewise::txtSGf_Change()
{
    // While the gravity is calculated from the density the field is disabled, and the handler that
    // caused the write does the recalculation.
    if (txtSGf.enabled)
        RecalculateUnlessSuppressed();
}

void frmBorewise::txtSGb_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtTf_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtGasSGb_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtZf_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::cboZfDensityUnit_Click() { RecalculateUnlessSuppressed(); }

// --- compressibility correction

void frmBorewise::optCompCorrNone_Click()
{
    cboZfDensityUnit.visible = false;
    lblCompCorr.visible = false;
    txtZf.visible = false;
    ZfCompWarningCheck(*this);
    fraGasSG.visible = true;
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCompDensity_Click()
{
    cboZfDensityUnit.visible = true;
    lblCompCorr.geometry.width = 735;
    lblCompCorr.caption = QStringLiteral("Operating Density");
    lblCompCorr.visible = true;
    txtZf.visible = true;
    // `txtZf` holds a density here but a compressibility factor under `optCompZf`, so a number
    // entered for one must not carry over to the other.
    SetText(txtZf, QString());
    ZfCompWarningCheck(*this);
    // Same rule as the gas branch of `cboFlowUnit_Click`; the two must agree, since either the
    // unit or the correction may change last.
    fraGasSG.visible = SelectedFlowUnitKind(*this) != FlowUnitKind::Mass;
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCompZf_Click()
{
    cboZfDensityUnit.visible = false;
    lblCompCorr.geometry.width = 1700;
    lblCompCorr.caption = QStringLiteral("Compressibility at Flowing Conditions (Zf)");
    lblCompCorr.visible = true;
    txtZf.visible = true;
    SetText(txtZf, QString());
    ZfCompWarningCheck(*this);
    fraGasSG.visible = true;
    RecalculateUnlessSuppressed();
}

}  // namespace borewise
