// The unit drop-downs: filling them, and what a change of unit sets off.

#include "form/frmBorewise.h"

#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "units/UnitCatalogues.h"

namespace borewise {

// Resetting the index makes `Select` see a changed row even when the refilled list puts the same
// unit on the same row. `Select` runs `_Click` only on a change, so without the reset a loader
// could leave the control's dependent state as it was.
void frmBorewise::FillAndSelect(ComboBox& combo, int row)
{
    // The list is already filled: select from "no row" so that the drop-down's selection
    // behaviour runs exactly once.
    combo.index = -1;
    Select(combo, row);
}

// The rows depend on `FlowType`, so callers set it first. Selecting the row runs
// `cboFlowUnit_Click`, which also settles which specific gravity controls are visible.
void frmBorewise::LoadcboFlowUnit()
{
    const Catalogue& rows = FlowUnitCatalogue(FlowType);
    if (rows.isEmpty())
        Fatal(QStringLiteral("Orifice flow type not specified."));
    FillAndSelect(cboFlowUnit, FillList(cboFlowUnit, FlowUnitList, rows, PreferredFlowUnit(FlowType)));
}

void frmBorewise::LoadcboTimeUnit()
{
    const QString preferred = PreferredTimeUnit(FlowType, cboTimeUnit.Text());
    FillAndSelect(cboTimeUnit, FillList(cboTimeUnit, TimeUnitList, TimeUnitCatalogue(), preferred));
}

void frmBorewise::LoadcboDeltaPUnit()
{
    const QString preferred = cboDeltaPunit.Text();
    FillAndSelect(cboDeltaPunit, FillList(cboDeltaPunit, DeltaPUnitList, DeltaPUnitCatalogue(), preferred));
}

void frmBorewise::LoadcboPressUnit()
{
    const QString preferred = cboPressUnit.Text();
    FillAndSelect(cboPressUnit, FillList(cboPressUnit, PressUnitList, PressUnitCatalogue(), preferred));
}

// One row number serves both drop-downs because they are filled from the same catalogue with the
// same preferred text, read before either list is refilled.
void frmBorewise::LoadcboDensityUnit()
{
    const QString preferred = cboDensityUnit.Text();
    const int row = FillList(cboDensityUnit, DensityUnitList, DensityUnitCatalogue(), preferred);
    FillList(cboZfDensityUnit, ZfDensityUnitList, DensityUnitCatalogue(), preferred);
    cboZfDensityUnit.index = -1;
    FillAndSelect(cboDensityUnit, row);
    Select(cboZfDensityUnit, row);
}

// A mass unit ("M" in column 1) hides the base gravity of a liquid. For gas it hides `fraGasSG`
// only while `optCompDensity` is selected; with the other corrections the frame stays visible.
void frmBorewise::cboFlowUnit_Click()
{
    const bool massUnit = ListText(FlowUnitList, cboFlowUnit, 1) == u"M";
    if (FlowType == u"L") {
        txtSGb.visible = !massUnit;
        lblSGb1.visible = !massUnit;
        lblSGb2.visible = !massUnit;
    } else if (FlowType == u"S") {
    } else if (FlowType == u"G") {
        fraGasSG.visible = optCompDensity.value ? !massUnit : true;
    } else {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboTimeUnit_Click() { RecalculateUnlessSuppressed(); }

void frmBorewise::cboDeltaPunit_Click()
{
    RecalculateUnlessSuppressed();
    PlateThicknessWarningCheck();
}

// A new unit changes what the typed pressure means, so it takes the same path as an edit of the
// pressure itself.
void frmBorewise::cboPressUnit_Click() { txtPf_Change(); }

void frmBorewise::cboDensityUnit_Click()
{
    if (FlowType == u"L") {
        if (optSgCalc.value)
            CalcSGf(*this);
    } else if (FlowType == u"S") {
        // When the table gives no density, the handler leaves before recalculating.
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return;
    } else if (FlowType != u"G") {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    RecalculateUnlessSuppressed();
}

}  // namespace borewise
