#pragma once
// A calculator state as a freshly started window leaves it, built without the window model:
// every list filled and its start-up row selected, the beta mode, no compressibility
// correction, °F and gauge pressure, all numeric fields empty. Tests then set texts, options
// and selections directly and call the engine.

#include "core/CalculatorState.h"
#include "core/Numbers.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

namespace borewise::test {

// The flow type a test table names by its letter: "L", "S", "G"; none for any other.
inline std::optional<Fluid> FluidOf(QStringView letter)
{
    if (letter == u"L")
        return Fluid::Liquid;
    if (letter == u"S")
        return Fluid::Steam;
    if (letter == u"G")
        return Fluid::Gas;
    return std::nullopt;
}

// Fills the flow and time unit lists of `flowType` and selects their start-up rows.
inline void LoadFlowUnits(CalculatorState& s, std::optional<Fluid> flowType)
{
    s.FlowType = flowType;
    s.cboFlowUnit.index = FillList(s.cboFlowUnit, s.FlowUnitList, FlowUnitCatalogue(flowType), PreferredFlowUnit(flowType));
    s.cboTimeUnit.index =
        FillList(s.cboTimeUnit, s.TimeUnitList, TimeUnitCatalogue(), PreferredTimeUnit(flowType, QString()));
}

// Rebuilds the nominal size and pipe lists for the selected pipe ID unit and selects the size
// `size` (an inch text) and its schedule row `row`.
inline void SelectPipe(CalculatorState& s, const QString& size, int row)
{
    const float factor = ToSingle(ListText(s.PipeIDUnitList, s.cboPipeIDUnit));
    s.cboNomSize.index = FillList(s.cboNomSize, s.NomSizeList, NomSizeRows(factor), QString());
    s.cboNomSize.index = NomSizeIndex(size);
    Catalogue rows;
    PipeIDRows(ListText(s.NomSizeList, s.cboNomSize), factor, ListText(s.PipeIDUnitList, s.cboPipeIDUnit, 1), rows);
    FillList(s.cboPipeID, s.PipeIDList, rows, QString());
    s.cboPipeID.index = row;
}

inline void SetUpFreshState(CalculatorState& s, std::optional<Fluid> flowType = Fluid::Gas)
{
    s.cboPipeIDUnit.index = FillList(s.cboPipeIDUnit, s.PipeIDUnitList, PipeIDUnitCatalogue(), QString());
    s.cboOriBoreUnit.index = FillList(s.cboOriBoreUnit, s.BoreUnitList, PipeIDUnitCatalogue(), QString());
    s.cboPressUnit.index = FillList(s.cboPressUnit, s.PressUnitList, PressUnitCatalogue(), QString());
    s.cboDeltaPunit.index = FillList(s.cboDeltaPunit, s.DeltaPUnitList, DeltaPUnitCatalogue(), QString());
    s.cboDensityUnit.index = FillList(s.cboDensityUnit, s.DensityUnitList, DensityUnitCatalogue(), QString());
    s.cboZfDensityUnit.index = FillList(s.cboZfDensityUnit, s.ZfDensityUnitList, DensityUnitCatalogue(), QString());
    SelectPipe(s, QStringLiteral("2"), 0);
    LoadFlowUnits(s, flowType);
    s.optCalcBeta.value = true;
    s.optCompCorrNone.value = true;
    s.optDegF.value = true;
    s.optPgauge.value = true;
    s.optSgUser.value = true;
    s.optSaturated.value = true;
    s.optSteamUser.value = true;
    s.optGas.value = flowType == Fluid::Gas;
    s.optSteam.value = flowType == Fluid::Steam;
    s.optLiquid.value = flowType == Fluid::Liquid;
    s.txtZf.visible = false;
}

}  // namespace borewise::test
