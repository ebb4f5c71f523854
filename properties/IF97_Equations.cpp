// The basic equations of IAPWS-IF97 with the coefficients of the release's tables, evaluated
// with powers built by multiplication (no pow() in the sums): the benchmarks ask for a
// region-1 or region-2 density within 0.5 µs.

#include "properties/IF97_Equations.h"

#include <array>
#include <cmath>
#include <iterator>

namespace borewise::properties::if97 {

namespace {

// The coefficient tables keep the release's one row per term.
// clang-format off
struct Term {
    int I, J;
    double n;
};

// Region 1, Table 2: γ = Σ n (7.1 − π)^I (τ − 1.222)^J, π = p/16.53 MPa, τ = 1386 K/T.
constexpr Term Region1Terms[] = {
    {0, -2, 1.4632971213167e-01},
    {0, -1, -8.4548187169114e-01},
    {0, 0, -3.7563603672040},
    {0, 1, 3.3855169168385},
    {0, 2, -9.5791963387872e-01},
    {0, 3, 1.5772038513228e-01},
    {0, 4, -1.6616417199501e-02},
    {0, 5, 8.1214629983568e-04},
    {1, -9, 2.8319080123804e-04},
    {1, -7, -6.0706301565874e-04},
    {1, -1, -1.8990068218419e-02},
    {1, 0, -3.2529748770505e-02},
    {1, 1, -2.1841717175414e-02},
    {1, 3, -5.2838357969930e-05},
    {2, -3, -4.7184321073267e-04},
    {2, 0, -3.0001780793026e-04},
    {2, 1, 4.7661393906987e-05},
    {2, 3, -4.4141845330846e-06},
    {2, 17, -7.2694996297594e-16},
    {3, -4, -3.1679644845054e-05},
    {3, 0, -2.8270797985312e-06},
    {3, 6, -8.5205128120103e-10},
    {4, -5, -2.2425281908000e-06},
    {4, -2, -6.5171222895601e-07},
    {4, 10, -1.4341729937924e-13},
    {5, -8, -4.0516996860117e-07},
    {8, -11, -1.2734301741641e-09},
    {8, -6, -1.7424871230634e-10},
    {21, -29, -6.8762131295531e-19},
    {23, -31, 1.4478307828521e-20},
    {29, -38, 2.6335781662795e-23},
    {30, -39, -1.1947622640071e-23},
    {31, -40, 1.8228094581404e-24},
    {32, -41, -9.3537087292458e-26},
};

// Region 2, Table 10: the ideal-gas part γ° = ln π + Σ n° τ^J°.
struct IdealTerm {
    int J;
    double n;
};
constexpr IdealTerm Region2IdealTerms[] = {
    {0, -9.6927686500217},
    {1, 1.0086655968018e+01},
    {-5, -5.6087911283020e-03},
    {-4, 7.1452738081455e-02},
    {-3, -4.0710498223928e-01},
    {-2, 1.4240819171444},
    {-1, -4.3839511319450},
    {2, -2.8408632460772e-01},
    {3, 2.1268463753307e-02},
};

// Region 2, Table 11: the residual part γʳ = Σ n π^I (τ − 0.5)^J, π = p/1 MPa, τ = 540 K/T.
constexpr Term Region2Terms[] = {
    {1, 0, -1.7731742473213e-03},
    {1, 1, -1.7834862292358e-02},
    {1, 2, -4.5996013696365e-02},
    {1, 3, -5.7581259083432e-02},
    {1, 6, -5.0325278727930e-02},
    {2, 1, -3.3032641670203e-05},
    {2, 2, -1.8948987516315e-04},
    {2, 4, -3.9392777243355e-03},
    {2, 7, -4.3797295650573e-02},
    {2, 36, -2.6674547914087e-05},
    {3, 0, 2.0481737692309e-08},
    {3, 1, 4.3870667284435e-07},
    {3, 3, -3.2277677238570e-05},
    {3, 6, -1.5033924542148e-03},
    {3, 35, -4.0668253562649e-02},
    {4, 1, -7.8847309559367e-10},
    {4, 2, 1.2790717852285e-08},
    {4, 3, 4.8225372718507e-07},
    {5, 7, 2.2922076337661e-06},
    {6, 3, -1.6714766451061e-11},
    {6, 16, -2.1171472321355e-03},
    {6, 35, -2.3895741934104e+01},
    {7, 0, -5.9059564324270e-18},
    {7, 11, -1.2621808899101e-06},
    {7, 25, -3.8946842435739e-02},
    {8, 8, 1.1256211360459e-11},
    {8, 36, -8.2311340897998},
    {9, 13, 1.9809712802088e-08},
    {10, 4, 1.0406965210174e-19},
    {10, 10, -1.0234747095929e-13},
    {10, 14, -1.0018179379511e-09},
    {16, 29, -8.0882908646985e-11},
    {16, 50, 1.0693031879409e-01},
    {18, 57, -3.3662250574171e-01},
    {20, 20, 8.9185845355421e-25},
    {20, 35, 3.0629316876232e-13},
    {20, 48, -4.2002467698208e-06},
    {21, 21, -5.9056029685639e-26},
    {22, 53, 3.7826947613457e-06},
    {23, 39, -1.2768608934681e-15},
    {24, 26, 7.3087610595061e-29},
    {24, 40, 5.5414715350778e-17},
    {24, 58, -9.4369707241210e-07},
};

// Region 3, Table 30: φ = n₁ ln δ + Σ n δ^I τ^J, δ = ρ/322 kg/m³, τ = 647.096 K/T.
constexpr double Region3LogTerm = 1.0658070028513;
constexpr Term Region3Terms[] = {
    {0, 0, -1.5732845290239e+01},
    {0, 1, 2.0944396974307e+01},
    {0, 2, -7.6867707878716},
    {0, 7, 2.6185947787954},
    {0, 10, -2.8080781148620},
    {0, 12, 1.2053369696517},
    {0, 23, -8.4566812812502e-03},
    {1, 2, -1.2654315477714},
    {1, 6, -1.1524407806681},
    {1, 15, 8.8521043984318e-01},
    {1, 17, -6.4207765181607e-01},
    {2, 0, 3.8493460186671e-01},
    {2, 2, -8.5214708824206e-01},
    {2, 6, 4.8972281541877},
    {2, 7, -3.0502617256965},
    {2, 22, 3.9420536879154e-02},
    {2, 26, 1.2558408424308e-01},
    {3, 0, -2.7999329698710e-01},
    {3, 2, 1.3899799569460},
    {3, 4, -2.0189915023570},
    {3, 16, -8.2147637173963e-03},
    {3, 26, -4.7596035734923e-01},
    {4, 0, 4.3984074473500e-02},
    {4, 2, -4.4476435428739e-01},
    {4, 4, 9.0572070719733e-01},
    {4, 26, 7.0522450087967e-01},
    {5, 1, 1.0770512626332e-01},
    {5, 3, -3.2913623258954e-01},
    {5, 26, -5.0871062041158e-01},
    {6, 0, -2.2175400873096e-02},
    {6, 2, 9.4260751665092e-02},
    {6, 26, 1.6436278447961e-01},
    {7, 2, -1.3503372241348e-02},
    {8, 26, -1.4834345352472e-02},
    {9, 2, 5.7922953628084e-04},
    {9, 26, 3.2308904703711e-03},
    {10, 0, 8.0964802996215e-05},
    {10, 1, -1.6557679795037e-04},
    {11, 26, -4.4923899061815e-05},
};

// Region 4, Table 34: n₁ … n₁₀.
constexpr double N4[10] = {
    1.1670521452767e+03,
    -7.2421316703206e+05,
    -1.7073846940092e+01,
    1.2020824702470e+04,
    -3.2325550322333e+06,
    1.4915108613530e+01,
    -4.8232657361591e+03,
    4.0511340542057e+05,
    -2.3855557567849e-01,
    6.5017534844798e+02
};

// The B23 line, Table 1: n₁ … n₅.
constexpr double NB23[5] = {
    3.4805185628969e+02,
    -1.1671859879975,
    1.0192970039326e-03,
    5.7254459862746e+02,
    1.3918839778870e+01
};

// clang-format on

// x⁰ … x^N into powers[0 … N].
template <int N>
void Powers(double x, double (&powers)[N + 1])
{
    powers[0] = 1.0;
    for (int k = 1; k <= N; ++k)
        powers[k] = powers[k - 1] * x;
}

// A term with the products its derivative sums need, so that a sum is one multiply-add each:
// n, n·I, n·I(I−1), n·J, n·J(J−1), n·I·J.
struct WeightedTerm {
    int I, J;
    double n, nI, nII, nJ, nJJ, nIJ;
};
template <std::size_t N>
constexpr std::array<WeightedTerm, N> Weighted(const Term (&terms)[N])
{
    std::array<WeightedTerm, N> w{};
    for (std::size_t i = 0; i < N; ++i) {
        const Term& t = terms[i];
        w[i] = {t.I, t.J, t.n, t.n * t.I, t.n * t.I * (t.I - 1), t.n * t.J, t.n * t.J * (t.J - 1), t.n * t.I * t.J};
    }
    return w;
}
constexpr auto Region1Weighted = Weighted(Region1Terms);
constexpr auto Region2Weighted = Weighted(Region2Terms);
constexpr auto Region3Weighted = Weighted(Region3Terms);

// A Gibbs (or Helmholtz) function and its derivatives in its two reduced variables x, y.
struct Derivatives {
    double f = 0, fx = 0, fxx = 0, fy = 0, fyy = 0, fxy = 0;
};

// The sums of a function of terms n x^I y^J and of its derivatives' terms, each still carrying
// x^I y^J (the caller takes off the powers a derivative lowers): x^I at xPowers[I], y^J at
// yPowers[J], J negative too where the caller's powers reach below 0.
template <std::size_t N>
Derivatives WeightedSums(const std::array<WeightedTerm, N>& terms, const double* xPowers, const double* yPowers)
{
    Derivatives d;
    for (const WeightedTerm& term : terms) {
        const double t = xPowers[term.I] * yPowers[term.J];
        d.f += term.n * t;
        d.fx += term.nI * t;
        d.fxx += term.nII * t;
        d.fy += term.nJ * t;
        d.fyy += term.nJJ * t;
        d.fxy += term.nIJ * t;
    }
    return d;
}

// Region 1's γ and derivatives in π and τ.
Derivatives Region1Gamma(double pi, double tau)
{
    const double a = 7.1 - pi, b = tau - 1.222;
    double ap[33];
    Powers<32>(a, ap);
    // (τ − 1.222)^J for J = −41 … 17, at index J + 41 (bp + 41 at index J).
    double bp[59];
    bp[41] = 1.0;
    for (int k = 1; k <= 17; ++k)
        bp[41 + k] = bp[40 + k] * b;
    const double inverse = 1.0 / b;
    for (int k = 1; k <= 41; ++k)
        bp[41 - k] = bp[42 - k] * inverse;

    Derivatives d = WeightedSums(Region1Weighted, ap, bp + 41);
    // The sums above carry a^I b^J; the derivatives need one or two powers less, and each
    // derivative in π a minus sign from d(7.1 − π)/dπ.
    d.fx = -d.fx / a;
    d.fxx /= a * a;
    d.fy /= b;
    d.fyy /= b * b;
    d.fxy = -d.fxy / (a * b);
    return d;
}

// Region 2's residual γʳ and derivatives in π and τ.
Derivatives Region2Residual(double pi, double tau)
{
    const double c = tau - 0.5;
    double pp[25], cp[59];
    Powers<24>(pi, pp);
    Powers<58>(c, cp);
    Derivatives d = WeightedSums(Region2Weighted, pp, cp);
    d.fx /= pi;
    d.fxx /= pi * pi;
    d.fy /= c;
    d.fyy /= c * c;
    d.fxy /= pi * c;
    return d;
}

// Region 2's γʳ_π and γʳ_πτ alone, for the density and its slope along the isobar that the
// solves for T(p, ρ) need at every step: two of Region2Residual's six sums. The steam rows of
// `borewise-batch --method-sheet` take their temperature from this (bench/PropertiesBenchmark.cpp,
// BM_SteamTemperature: 0.85 → 0.55 µs); TestProperties holds it equal to Region2Residual.
struct PiDerivatives {
    double fx, fxy;
};

PiDerivatives Region2ResidualPi(double pi, double tau)
{
    const double c = tau - 0.5;
    double pp[25], cp[59];
    Powers<24>(pi, pp);
    Powers<58>(c, cp);
    double fx = 0, fxy = 0;
    for (const WeightedTerm& term : Region2Weighted) {
        const double t = pp[term.I] * cp[term.J];
        fx += term.nI * t;
        fxy += term.nIJ * t;
    }
    return {fx / pi, fxy / (pi * c)};
}

// Region 2's ideal-gas γ° and its τ derivatives (the π derivatives are 1/π and −1/π²).
Derivatives Region2Ideal(double pi, double tau)
{
    // τ^J for J = −5 … 3 at index J + 5.
    double tp[9];
    tp[5] = 1.0;
    for (int k = 1; k <= 3; ++k)
        tp[5 + k] = tp[4 + k] * tau;
    const double inverse = 1.0 / tau;
    for (int k = 1; k <= 5; ++k)
        tp[5 - k] = tp[6 - k] * inverse;
    Derivatives d;
    d.f = std::log(pi);
    for (const IdealTerm& term : Region2IdealTerms) {
        const double t = term.n * tp[term.J + 5];
        d.f += t;
        d.fy += term.J * t;
        d.fyy += term.J * (term.J - 1) * t;
    }
    d.fy /= tau;
    d.fyy /= tau * tau;
    d.fx = 1.0 / pi;
    d.fxx = -1.0 / (pi * pi);
    return d;
}

// Region 3's φ and derivatives in δ and τ.
Derivatives Region3Phi(double delta, double tau)
{
    double dp[12], tp[27];
    Powers<11>(delta, dp);
    Powers<26>(tau, tp);
    Derivatives d = WeightedSums(Region3Weighted, dp, tp);
    d.f += Region3LogTerm * std::log(delta);
    d.fx = (d.fx + Region3LogTerm) / delta;
    d.fxx = (d.fxx - Region3LogTerm) / (delta * delta);
    d.fy /= tau;
    d.fyy /= tau * tau;
    d.fxy /= delta * tau;
    return d;
}

constexpr double Region1PStar = 16.53e6, Region1TStar = 1386.0;
constexpr double Region2PStar = 1e6, Region2TStar = 540.0;

}  // namespace

Point Region1(double p, double T)
{
    const double pi = p / Region1PStar, tau = Region1TStar / T;
    const Derivatives g = Region1Gamma(pi, tau);
    const double RT = R * T;
    const double x = g.fx - tau * g.fxy;
    Point point;
    point.pressure = p;
    point.temperature = T;
    point.density = p / (RT * pi * g.fx);
    point.enthalpy = RT * tau * g.fy;
    point.internalEnergy = RT * (tau * g.fy - pi * g.fx);
    point.entropy = R * (tau * g.fy - g.f);
    point.cp = -R * tau * tau * g.fyy;
    point.cv = R * (-tau * tau * g.fyy + x * x / g.fxx);
    point.speedOfSound = std::sqrt(RT * g.fx * g.fx / (x * x / (tau * tau * g.fyy) - g.fxx));
    return point;
}

double Region1Density(double p, double T)
{
    const double pi = p / Region1PStar, tau = Region1TStar / T;
    return p / (R * T * pi * Region1Gamma(pi, tau).fx);
}

Point Region2(double p, double T)
{
    const double pi = p / Region2PStar, tau = Region2TStar / T;
    const Derivatives o = Region2Ideal(pi, tau);
    const Derivatives r = Region2Residual(pi, tau);
    const double RT = R * T;
    const double gtt = o.fyy + r.fyy;
    const double x = 1.0 + pi * r.fx - tau * pi * r.fxy;
    const double y = 1.0 - pi * pi * r.fxx;
    Point point;
    point.pressure = p;
    point.temperature = T;
    point.density = p / (RT * (1.0 + pi * r.fx));
    point.enthalpy = RT * tau * (o.fy + r.fy);
    point.internalEnergy = RT * (tau * (o.fy + r.fy) - 1.0 - pi * r.fx);
    point.entropy = R * (tau * (o.fy + r.fy) - (o.f + r.f));
    point.cp = -R * tau * tau * gtt;
    point.cv = R * (-tau * tau * gtt - x * x / y);
    const double z = 1.0 + pi * r.fx;
    point.speedOfSound = std::sqrt(RT * z * z / (y + x * x / (tau * tau * gtt)));
    return point;
}

double Region2Density(double p, double T)
{
    const double pi = p / Region2PStar, tau = Region2TStar / T;
    return p / (R * T * (1.0 + pi * Region2ResidualPi(pi, tau).fx));
}

VolumeSlope Region2VolumeSlope(double p, double T)
{
    const double pi = p / Region2PStar, tau = Region2TStar / T;
    const PiDerivatives r = Region2ResidualPi(pi, tau);
    // v = R T (1 + π γʳ_π) / p; along the isobar dτ/dT = −τ/T.
    return {R * T * (1.0 + pi * r.fx) / p, R * (1.0 + pi * r.fx - tau * pi * r.fxy) / p};
}

Point Region3(double rho, double T)
{
    const double delta = rho / CriticalDensity, tau = CriticalTemperature / T;
    const Derivatives f = Region3Phi(delta, tau);
    const double RT = R * T;
    const double x = delta * f.fx - delta * tau * f.fxy;
    const double y = 2.0 * delta * f.fx + delta * delta * f.fxx;
    Point point;
    point.pressure = rho * RT * delta * f.fx;
    point.temperature = T;
    point.density = rho;
    point.enthalpy = RT * (tau * f.fy + delta * f.fx);
    point.internalEnergy = RT * tau * f.fy;
    point.entropy = R * (tau * f.fy - f.f);
    point.cv = -R * tau * tau * f.fyy;
    point.cp = R * (-tau * tau * f.fyy + x * x / y);
    point.speedOfSound = std::sqrt(RT * (y - x * x / (tau * tau * f.fyy)));
    return point;
}

PressureSlopes Region3PressureSlopes(double rho, double T)
{
    const double delta = rho / CriticalDensity, tau = CriticalTemperature / T;
    const Derivatives f = Region3Phi(delta, tau);
    // p = ρ R T δ φ_δ; along the isotherm dp/dρ = R T (2 δ φ_δ + δ² φ_δδ), along the isochore
    // dp/dT = ρ R δ (φ_δ − τ φ_δτ).
    return {rho * R * T * delta * f.fx, R * T * (2.0 * delta * f.fx + delta * delta * f.fxx),
            rho * R * delta * (f.fx - tau * f.fxy)};
}

double SaturationPressure(double T)
{
    const double theta = T + N4[8] / (T - N4[9]);
    const double A = theta * theta + N4[0] * theta + N4[1];
    const double B = N4[2] * theta * theta + N4[3] * theta + N4[4];
    const double C = N4[5] * theta * theta + N4[6] * theta + N4[7];
    const double root = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    const double square = root * root;
    return square * square * 1e6;
}

double SaturationTemperature(double p)
{
    const double beta = std::sqrt(std::sqrt(p / 1e6));
    const double E = beta * beta + N4[2] * beta + N4[5];
    const double F = N4[0] * beta * beta + N4[3] * beta + N4[6];
    const double G = N4[1] * beta * beta + N4[4] * beta + N4[7];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    const double sum = N4[9] + D;
    return (sum - std::sqrt(sum * sum - 4.0 * (N4[8] + N4[9] * D))) / 2.0;
}

double B23Pressure(double T) { return (NB23[0] + NB23[1] * T + NB23[2] * T * T) * 1e6; }

double B23Temperature(double p) { return NB23[3] + std::sqrt((p / 1e6 - NB23[4]) / NB23[2]); }

}  // namespace borewise::properties::if97
