#pragma once
// The dynamic viscosity of water and steam by IAPWS R12-08 for industrial use:
// μ = μ* · μ̄₀(T̄) · μ̄₁(T̄, ρ̄), the critical enhancement μ̄₂ taken as 1.

namespace borewise::properties {

// μ in Pa·s at ρ (kg/m³) and T (K). No range check: the caller's state is already in range.
double Viscosity(double rho, double T);

}  // namespace borewise::properties
