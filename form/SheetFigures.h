#pragma once
// The figures typed on the method sheet. They belong to the case as the main window's fields
// do: the main window model holds them (frmBorewise::sheetFigures) whether the sheet is open or
// not, the sheet shows and edits them, and a case file saves and opens them, each in a column
// of its own.
//
// SheetColumns is the one list of them: each figure with the sheet's field that shows it and
// the case-file column that keeps it. A new figure of the sheet is a member here, a row there,
// its field in the sheet's design and its column among the file's columns (cases/Columns.h).

#include <QString>

namespace borewise {

struct SheetFigures {
    QString viscosity;  // mPa·s; empty: the default of the flow type
    QString kappa;      // the isentropic exponent; empty: 1.3
    // The instruments' uncertainties in % (empty: 0); the metals' words and their temperature
    // in its unit, F or C (empty: a gas's operating temperature).
    QString dpUncertainty, densityUncertainty, pipeUncertainty, boreUncertainty;
    QString plateMaterial, pipeMaterial, metalTemperature, metalTemperatureUnit;

    bool operator==(const SheetFigures&) const = default;
};

struct SheetColumn {
    QString SheetFigures::*figure;
    const char* field;   // the sheet's control
    const char* column;  // the case file's column
};

// The figures of the sheet, in the order a new case file writes their columns.
inline constexpr SheetColumn SheetColumns[] = {
    {&SheetFigures::viscosity, "txtViscosity", "viscosity_cp"},
    {&SheetFigures::kappa, "txtKappa", "isentropic_exponent"},
    {&SheetFigures::dpUncertainty, "txtDpUncertainty", "dp_uncertainty_pct"},
    {&SheetFigures::densityUncertainty, "txtDensityUncertainty", "density_uncertainty_pct"},
    {&SheetFigures::pipeUncertainty, "txtPipeUncertainty", "pipe_uncertainty_pct"},
    {&SheetFigures::boreUncertainty, "txtBoreUncertainty", "bore_uncertainty_pct"},
    {&SheetFigures::plateMaterial, "cboPlateMaterial", "plate_material"},
    {&SheetFigures::pipeMaterial, "cboPipeMaterial", "pipe_material"},
    {&SheetFigures::metalTemperature, "txtMetalTemperature", "metal_temperature"},
    {&SheetFigures::metalTemperatureUnit, "cboMetalTemperatureUnit", "metal_temperature_unit"},
};

}  // namespace borewise
