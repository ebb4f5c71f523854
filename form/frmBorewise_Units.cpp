// The unit drop-downs: filling them, and what a change of unit sets off.

#include "form/frmBorewise.h"

#include "core/Messages.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "units/UnitCatalogues.h"

namespace borewise {

void frmBorewise::FillAndSelect(ComboBox& combo, int row)
{
    // The list is already filled: select from "no row" so that the drop-down's selection
    // behaviour runs exactly once.
    combo.index = -1;
    Select(combo, row);
}

// FlowType must be set before this runs: both the catalogue and the preferred unit are looked up
// by it, so a value of 0 stops here with a fatal error.
void frmBorewise::LoadcboFlowUnit()
{
    if (!FlowType)
        Fatal(QStringLiteral("Orifice flow type not specified."));
    const Catalogue& rows = FlowUnitCatalogue(FlowType);
    FillAndSelect(cboFlowUnit, FillList(cboFlowUnit, FlowUnitList, rows, PreferredFlowUnit(FlowType)));
}

void frmBorewise::LoadcboTimeUnit()
{
    // The unit selected so far is read before FillList refills the list.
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

void frmBorewise::LoadcboDensityUnit()
{
    LoadTwinUnits(cboDensityUnit, DensityUnitList, cboZfDensityUnit, ZfDensityUnitList, DensityUnitCatalogue());
}

// Both lists are filled from the same rows with the same preferred text, so the one row index
// serves both. They must both be filled before either selection is made: selecting in the first
// can already select in the twin, as cboPipeIDUnit_Click does with cboOriBoreUnit.
void frmBorewise::LoadTwinUnits(ComboBox& combo, UnitList& list, ComboBox& twin, UnitList& twinList,
                                const Catalogue& rows)
{
    const QString preferred = combo.Text();
    const int row = FillList(combo, list, rows, preferred);
    FillList(twin, twinList, rows, preferred);
    twin.index = -1;
    FillAndSelect(combo, row);
    Select(twin, row);
}

void frmBorewise::cboFlowUnit_Click()
{
    const bool massUnit = SelectedFlowUnitKind(*this) == FlowUnitKind::Mass;
    switch (KnownFlowType(*this, platform_)) {
    case Fluid::Liquid:
        txtSGb.visible = !massUnit;
        lblSGb1.visible = !massUnit;
        lblSGb2.visible = !massUnit;
        break;
    case Fluid::Steam: break;
    // For gas, a mass unit hides the frame only while optCompDensity is set; otherwise the frame
    // stays visible for every unit.
    case Fluid::Gas: fraGasSG.visible = optCompDensity.value ? !massUnit : true; break;
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboTimeUnit_Click() { RecalculateUnlessSuppressed(); }

void frmBorewise::cboDeltaPunit_Click()
{
    RecalculateUnlessSuppressed();
    // The check multiplies the typed figure by the unit's factor, so a new unit can cross its
    // limit of 150 with the text unchanged: 100 with a factor of 2 counts as 200.
    PlateThicknessWarningCheck();
}

void frmBorewise::cboPressUnit_Click() { txtPf_Change(); }

void frmBorewise::cboDensityUnit_Click()
{
    if (DensityChanged())
        RecalculateUnlessSuppressed();
}

}  // namespace borewise
