// R12-08's industrial viscosity with its Tables 1 and 2; T* = 647.096 K, ρ* = 322 kg/m³,
// μ* = 1 µPa·s.

#include "properties/Viscosity.h"

#include <cmath>

namespace borewise::properties {

namespace {

// Table 1: H₀ … H₃ of μ̄₀.
constexpr double H[4] = {1.67752, 2.20462, 0.6366564, -0.241605};

// Table 2: H_ij of μ̄₁, row j (power of ρ̄ − 1), column i (power of 1/T̄ − 1); zero where the
// release lists none.
// clang-format off
constexpr double Hij[7][6] = {
    {0.520094, 0.0850895, -1.08374, -0.289555, 0, 0},
    {0.222531, 0.999115, 1.88797, 1.26613, 0, 0.120573},
    {-0.281378, -0.906851, -0.772479, -0.489837, -0.257040, 0},
    {0.161913, 0.257399, 0, 0, 0, 0},
    {-0.0325372, 0, 0, 0.0698452, 0, 0},
    {0, 0, 0, 0, 0.00872102, 0},
    {0, 0, 0, -0.00435673, 0, -0.000593264},
};
// clang-format on

constexpr double TStar = 647.096, RhoStar = 322.0, MuStar = 1e-6;

}  // namespace

double Viscosity(double rho, double T)
{
    const double t = T / TStar, r = rho / RhoStar;
    const double inverseT = 1.0 / t;
    const double mu0 = 100.0 * std::sqrt(t) / (H[0] + inverseT * (H[1] + inverseT * (H[2] + inverseT * H[3])));

    const double x = inverseT - 1.0, y = r - 1.0;
    double sum = 0, xi = 1.0;
    for (int i = 0; i < 6; ++i) {
        double inner = 0, yj = 1.0;
        for (int j = 0; j < 7; ++j) {
            inner += Hij[j][i] * yj;
            yj *= y;
        }
        sum += xi * inner;
        xi *= x;
    }
    return MuStar * mu0 * std::exp(r * sum);
}

}  // namespace borewise::properties
