#pragma once
// The columns `borewise-batch --method-sheet` appends to every row: how the calculator's own
// calculation came to its result (spec_...) and the standard's own solution of the same case
// (iso_..., form/MethodComparison.h), then steam's IF97 state (steam_..., empty for liquids and
// gases) and where the viscosity and κ came from ("typed", "IAPWS", "default"; κ only for
// steam and gas). Numbers are written plain, with a decimal point, no grouping and 12
// significant digits; a row without a result leaves them all empty.

#include "core/CalculatorState.h"
#include "form/MethodComparison.h"

#include <string>

namespace borewise::batch {

inline const char* const MethodSheetHeader =
    ",spec_flow_coefficient,spec_expansion_factor,spec_density_lb_ft3,spec_iterations,iso_pipe_mm,iso_bore_mm,"
    "iso_dp_pa,iso_p1_pa,iso_density_kg_m3,iso_viscosity_mpa_s,iso_kappa,iso_reynolds,iso_c,iso_epsilon,"
    "iso_mass_flow_kg_s,iso_result,iso_difference_pct,iso_c_uncertainty_pct,iso_epsilon_uncertainty_pct,iso_limits,"
    "iso_flow_difference_pct,iso_flow_uncertainty_pct,iso_pressure_loss_pa,iso_pipe_mm_at_temperature,"
    "iso_bore_mm_at_temperature,steam_temperature_c,steam_saturated_density_kg_m3,iso_viscosity_source,"
    "iso_kappa_source";
constexpr int MethodSheetColumnCount = 29;

// Whether rows carry the columns: set once, before any row is sized.
void SetMethodSheetColumns(bool on);
bool MethodSheetColumns();

// Appends the cells of the columns for the window's end state to a CSV line, each after a
// comma: MethodSheetColumnCount of them, all empty without a result. Numbers are written as
// batch/PlainNumber.h says.
void AppendMethodSheetCells(std::string& line, const CalculatorState& state, const ComparisonOptions& options);
// The same cells, all empty.
void AppendEmptyMethodSheetCells(std::string& line);

}  // namespace borewise::batch
