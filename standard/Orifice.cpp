#include "standard/Orifice.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace borewise::standard {

namespace {

// Flange tappings sit 25.4 mm from the plate on either side.
constexpr double TapDistance = 0.0254;
// Below this pipe diameter C and its uncertainty take a small-pipe term.
constexpr double SmallPipe = 0.07112;
constexpr double RelativeTolerance = 1e-12;
constexpr int EvaluationLimit = 200;
constexpr double Pi = std::numbers::pi;
const double Ln19000 = std::log(19000.0);
const double LnMillion = std::log(1e6);
const double Million03 = std::pow(1e6, 0.3);  // (10⁶)^0.3

bool Positive(double x) { return std::isfinite(x) && x > 0; }

// The terms of C that depend on D alone.
struct PipeTerms {
    double l1 = 0;         // L1 = L'2 = 25.4 mm ÷ D
    double tapping = 0;    // 0.043 + 0.080 e^(−10 L1) − 0.123 e^(−7 L1)
    double smallPipe = 0;  // 2.8 − D ÷ 25.4 mm below 71.12 mm, else 0

    explicit PipeTerms(double pipe)
        : l1(TapDistance / pipe),
          tapping(0.043 + 0.080 * std::exp(-10.0 * l1) - 0.123 * std::exp(-7.0 * l1)),
          smallPipe(pipe < SmallPipe ? 2.8 - pipe / TapDistance : 0.0)
    {
    }
};

// Re_D^-0.1, the power of the Reynolds number C is made of (see BetaTerms).
double ReynoldsPower(double re) { return std::exp(-0.1 * std::log(re)); }

// The terms of C that depend on β (and D) but not on Re_D. The Reynolds number enters only
// through powers of Re_D^-0.1 (A ∝ Re_D^-0.8, the slope term ∝ Re_D^-0.7, the β^3.5 term ∝
// Re_D^-0.3), so that one evaluation of C costs one logarithm and one exponential.
struct BetaTerms {
    double beta = 0, b4 = 0;
    double fixed = 0;     // 0.5961 + 0.0261β² − 0.216β⁸ − the M'2 term + the small-pipe term
    double a8 = 0;        // (19000β)^0.8: A = a8 · Re_D^-0.8
    double slope7 = 0;    // 0.000521 (10⁶β)^0.7
    double b35 = 0;       // β^3.5 (10⁶)^0.3
    double tapping = 0;   // the tapping coefficient × β⁴ ÷ (1 − β⁴)

    BetaTerms(const PipeTerms& pipe, double b) : beta(b)
    {
        const double b2 = b * b;
        b4 = b2 * b2;
        const double lnB = std::log(b);
        const double m2 = 2.0 * pipe.l1 / (1.0 - b);
        fixed = 0.5961 + 0.0261 * b2 - 0.216 * b4 * b4
                - 0.031 * (m2 - 0.8 * std::exp(1.1 * std::log(m2))) * std::exp(1.3 * lnB)
                + 0.011 * (0.75 - b) * pipe.smallPipe;
        a8 = std::exp(0.8 * (Ln19000 + lnB));
        slope7 = 0.000521 * std::exp(0.7 * (LnMillion + lnB));
        b35 = b2 * b * std::sqrt(b) * Million03;
        tapping = pipe.tapping * b4 / (1.0 - b4);
    }

    // C at Re_D.
    double C(double re) const { return CAtPower(ReynoldsPower(re)); }
    // C at t = Re_D^-0.1 (ReynoldsPower): for a solve whose Reynolds number stays the same.
    double CAtPower(double t) const
    {
        const double t2 = t * t, t3 = t2 * t, t4 = t2 * t2, t7 = t4 * t3, t8 = t4 * t4;
        const double a = a8 * t8;
        return fixed + slope7 * t7 + (0.0188 + 0.0063 * a) * b35 * t3 + tapping * (1.0 - 0.11 * a);
    }
    // 1 ÷ √(1 − β⁴)
    double E() const { return 1.0 / std::sqrt(1.0 - b4); }
};

// 0.351 + 0.256β⁴ + 0.93β⁸
double ExpansibilityTerm(double beta)
{
    const double b4 = beta * beta * beta * beta;
    return 0.351 + 0.256 * b4 + 0.93 * b4 * b4;
}

// (1 − x)^(1/κ) at x = Δp ÷ p1: the pressure ratio's term of ε.
double PressureTerm(double x, double kappa) { return std::pow(1.0 - x, 1.0 / kappa); }
// ε with the β term k and the pressure term p, for a solve whose pressure ratio stays the same.
double EpsilonWith(double k, double p) { return 1.0 - k * (1.0 - p); }
// ε at x = Δp ÷ p1 with the β term k.
double EpsilonAt(double k, double x, double kappa) { return EpsilonWith(k, PressureTerm(x, kappa)); }

double ReynoldsOf(double massFlow, double viscosity, double pipe) { return 4.0 * massFlow / (Pi * viscosity * pipe); }

// Brent's method on [a, b] with f(a), f(b) of opposite signs (or one of them 0): narrows the
// bracket until its half-width is within the relative tolerance of the root. Counts the
// evaluations; false when the limit is reached first.
template <class F>
bool FindRoot(F f, double a, double b, double fa, double fb, int& evaluations, double& root)
{
    if (fa == 0) {
        root = a;
        return true;
    }
    if (fb == 0) {
        root = b;
        return true;
    }
    if ((fa > 0) == (fb > 0))
        return false;
    double c = a, fc = fa, d = b - a, e = d;
    while (evaluations < EvaluationLimit) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol =
            2.0 * std::numeric_limits<double>::epsilon() * std::fabs(b) + 0.5 * RelativeTolerance * std::fabs(b);
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0) {
            root = b;
            return true;
        }
        if (std::fabs(e) < tol || std::fabs(fa) <= std::fabs(fb)) {
            d = e = m;
        } else {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double r0 = fa / fc, r1 = fb / fc;
                p = s * (2.0 * m * r0 * (r0 - r1) - (b - a) * (r1 - 1.0));
                q = (r0 - 1.0) * (r1 - 1.0) * (s - 1.0);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
        ++evaluations;
        if (!std::isfinite(fb))
            return false;
    }
    return false;
}

// Widens [lo, hi] until f changes sign across it, for an f that rises with the unknown: while
// f(hi) < 0 the bracket moves up (`up` raises hi), while f(lo) > 0 it moves down (`down`
// lowers lo). False when a step leaves the range or the limit is reached.
template <class F, class Up, class Down>
bool Bracket(F f, double& lo, double& hi, double& flo, double& fhi, Up up, Down down, int& evaluations)
{
    while (evaluations < EvaluationLimit) {
        if (!std::isfinite(flo) || !std::isfinite(fhi))
            return false;
        if ((flo > 0) != (fhi > 0) || flo == 0 || fhi == 0)
            return true;
        if (fhi < 0) {
            lo = hi;
            flo = fhi;
            if (!up(hi))
                return false;
            fhi = f(hi);
        } else {
            hi = lo;
            fhi = flo;
            if (!down(lo))
                return false;
            flo = f(lo);
        }
        ++evaluations;
    }
    return false;
}

// Brackets the root of f from [lo, hi] (see Bracket) and converges on it; on failure says in
// s.failure which of the two steps failed.
template <class F, class Up, class Down>
bool BracketAndFind(F f, double lo, double hi, double flo, double fhi, Up up, Down down, Solution& s, double& root)
{
    if (!Bracket(f, lo, hi, flo, fhi, up, down, s.evaluations)) {
        s.failure = Failure::NoBracket;
        return false;
    }
    if (!FindRoot(f, lo, hi, flo, fhi, s.evaluations, root)) {
        s.failure = Failure::NotConverged;
        return false;
    }
    return true;
}

// --- the three solves; each fills in the unknown of s.figures or sets s.failure

// The terms of C of one plate: D and β = d ÷ D.
struct PlateTerms {
    PipeTerms pipe;
    BetaTerms beta;
    explicit PlateTerms(const Case& k) : pipe(k.pipe), beta(pipe, k.bore / k.pipe) { }
};

void SolveMassFlow(Solution& s, const PlateTerms& plate)
{
    Case& k = s.figures;
    const BetaTerms& terms = plate.beta;
    const double epsilon = k.compressible ? EpsilonAt(ExpansibilityTerm(terms.beta), k.deltaP / k.p1, k.kappa) : 1.0;
    // q_m = F · C(Re_D(q_m))
    const double f = terms.E() * epsilon * Pi / 4.0 * k.bore * k.bore * std::sqrt(2.0 * k.deltaP * k.density);
    const double reynoldsPerFlow = 4.0 / (Pi * k.viscosity * k.pipe);
    const auto g = [&](double q) { return q - f * terms.C(q * reynoldsPerFlow); };

    // A first guess with C at an infinite Reynolds number, then one step of q = F · C(q): for
    // a C that falls as Re_D rises, the two enclose the root.
    double lo = f * terms.fixed;
    double hi = f * terms.C(lo * reynoldsPerFlow);
    s.evaluations = 1;
    if (hi < lo)
        std::swap(lo, hi);
    if (!Positive(lo) || !Positive(hi)) {
        s.failure = Failure::NoBracket;
        return;
    }
    double flo = g(lo), fhi = g(hi);
    s.evaluations += 2;
    const auto up = [](double& x) {
        x *= 2.0;
        return std::isfinite(x);
    };
    const auto down = [](double& x) {
        x *= 0.5;
        return x > 0;
    };
    double q;
    if (BracketAndFind(g, lo, hi, flo, fhi, up, down, s, q)) {
        k.massFlow = q;
        s.c = terms.C(ReynoldsOf(q, k.viscosity, k.pipe));
        s.epsilon = epsilon;  // Expansibility at β = d ÷ D, as Solve would work it out
    }
}

void SolveDeltaP(Solution& s)
{
    Case& k = s.figures;
    const PipeTerms pipe(k.pipe);
    const BetaTerms terms(pipe, k.bore / k.pipe);
    const double c = terms.C(ReynoldsOf(k.massFlow, k.viscosity, k.pipe));
    // ε √Δp = q_m ÷ (C E π/4 d² √(2ρ1)); for a liquid ε = 1.
    const double root = k.massFlow / (c * terms.E() * Pi / 4.0 * k.bore * k.bore * std::sqrt(2.0 * k.density));
    s.evaluations = 1;
    if (!Positive(c) || !Positive(root)) {
        s.failure = Failure::NoBracket;
        return;
    }
    s.c = c;
    if (!k.compressible) {
        k.deltaP = root * root;
        return;
    }
    // In x = Δp ÷ p1: ε(x) √x = t. ε √x rises from 0 to a largest value and falls again before
    // x = 1, so the solution is the root on the rising side.
    const double t = root / std::sqrt(k.p1);
    const double kb = ExpansibilityTerm(terms.beta);
    const auto f = [&](double x) { return EpsilonAt(kb, x, k.kappa) * std::sqrt(x) - t; };
    double lo = t * t;  // ε ≤ 1: the root lies above t²
    if (lo >= 1.0) {
        s.failure = Failure::FlowTooHigh;
        return;
    }
    double hi = 1.0, flo = f(lo), fhi = f(hi);
    s.evaluations += 2;
    if (fhi < 0) {
        // The largest value of ε √x lies where ε ÷ (2x) = (k ÷ κ)(1 − x)^(1/κ − 1); the left
        // side falls and the right one rises with x, so there is one such x.
        const auto slope = [&](double x) {
            return EpsilonAt(kb, x, k.kappa) / (2.0 * x) - kb / k.kappa * std::pow(1.0 - x, 1.0 / k.kappa - 1.0);
        };
        const double a = lo, b = 1.0 - 1e-15;
        double top;
        if (!FindRoot(slope, a, b, slope(a), slope(b), s.evaluations, top) || top <= lo) {
            s.failure = Failure::FlowTooHigh;
            return;
        }
        hi = top;
        fhi = f(hi);
        ++s.evaluations;
        if (fhi < 0) {
            s.failure = Failure::FlowTooHigh;
            return;
        }
    }
    double x;
    if (!FindRoot(f, lo, hi, flo, fhi, s.evaluations, x)) {
        s.failure = Failure::NotConverged;
        return;
    }
    k.deltaP = x * k.p1;
}

// Grid points of the bore search, in β: steps of 0.1 up to 0.9, then half the way left to 1
// each time, down to 1e-9 short of it.
constexpr double BetaGridStep = 0.1;
constexpr double BetaGridTop = 0.9;
constexpr double BetaNearOne = 1e-9;
// Below the first grid point the search halves β down to this.
constexpr double BetaSmallest = 1e-6;

// From this Reynolds number up, the left side of the bore's equation rises with β all the way
// from 0 to 1, for every pipe from 10 mm to 2 m and every ε of a pressure ratio down to 0.75
// (checked on a fine grid of β, D and Re_D: the first fall appears below Re_D ≈ 430, near
// β = 0.995), so that the one root may be bracketed from a first guess.
constexpr double MonotoneReynolds = 1e4;

// The bore where the left side f rises with β: a first guess with C = 0.6 and the ε of
// β = 0.5, then a bracket widened from it. X = β² ÷ √(1 − β⁴) gives β⁴ = X² ÷ (1 + X²). The
// pipe's terms and Re_D^-0.1 are the bore solve's own.
template <class F>
void SolveBoreRising(Solution& s, F f, double t, double x, const PipeTerms& pipe, double rePower)
{
    Case& k = s.figures;
    const double eps0 = k.compressible ? EpsilonAt(ExpansibilityTerm(0.5), x, k.kappa) : 1.0;
    const double x0 = t / (0.6 * eps0);
    double lo = std::pow(x0 * x0 / (1.0 + x0 * x0), 0.25);
    if (!(lo > 0) || !(lo < 1)) {
        s.failure = Failure::NoBracket;
        return;
    }
    double hi = lo, flo = f(lo), fhi = flo;
    s.evaluations = 1;
    // A small first step, so that a good guess gives a narrow bracket.
    if (flo < 0) {
        hi = std::min(lo * 1.01, 1.0 - (1.0 - lo) * 0.5);
        fhi = f(hi);
    } else {
        lo = hi * 0.99;
        flo = f(lo);
    }
    ++s.evaluations;
    const auto up = [](double& b) {
        b = 1.0 - (1.0 - b) * 0.5;
        return 1.0 - b >= BetaNearOne;
    };
    const auto down = [](double& b) {
        b *= 0.5;
        return b >= BetaSmallest;
    };
    double b;
    if (BracketAndFind(f, lo, hi, flo, fhi, up, down, s, b)) {
        k.bore = b * k.pipe;
        s.c = BetaTerms(pipe, k.bore / k.pipe).CAtPower(rePower);
    }
}

void SolveBore(Solution& s)
{
    Case& k = s.figures;
    const PipeTerms pipe(k.pipe);
    const double re = ReynoldsOf(k.massFlow, k.viscosity, k.pipe);
    const double x = k.compressible ? k.deltaP / k.p1 : 0.0;
    // C ε β² ÷ √(1 − β⁴) = q_m ÷ (π/4 D² √(2 Δp ρ1)). The left side starts at 0 for β = 0; at
    // a low Reynolds number C leaves any physical value as β nears 1 and the left side may
    // cross the right one again, so there the root taken is the first one from the smallest β
    // up; above MonotoneReynolds it has only one.
    const double t = k.massFlow / (Pi / 4.0 * k.pipe * k.pipe * std::sqrt(2.0 * k.deltaP * k.density));
    // Re_D and x stay as β changes: their terms are worked out once.
    const double rePower = ReynoldsPower(re);
    const double pressureTerm = k.compressible ? PressureTerm(x, k.kappa) : 0.0;
    const auto f = [&](double b) {
        const BetaTerms terms(pipe, b);
        const double epsilon = k.compressible ? EpsilonWith(ExpansibilityTerm(b), pressureTerm) : 1.0;
        return terms.CAtPower(rePower) * epsilon * b * b * terms.E() - t;
    };
    if (!Positive(t)) {
        s.failure = Failure::NoBracket;
        return;
    }
    // The flow and the viscosity are known and positive: only a viscosity too small for a
    // double carries Re_D out of range, the failure the other solves find at their root.
    if (!Positive(re)) {
        s.failure = Failure::ReynoldsRange;
        return;
    }
    if (re >= MonotoneReynolds) {
        SolveBoreRising(s, f, t, x, pipe, rePower);
        return;
    }
    double lo = 0, flo = -t;  // f(0) = −t
    double hi = BetaGridStep, fhi = f(hi);
    s.evaluations = 1;
    if (fhi >= 0) {
        // The root lies below the first grid point: halve β until f falls below 0.
        while (fhi >= 0 || !std::isfinite(fhi)) {
            lo = hi * 0.5;
            if (lo < BetaSmallest) {
                s.failure = Failure::NoBracket;
                return;
            }
            flo = f(lo);
            ++s.evaluations;
            if (!std::isfinite(flo)) {
                s.failure = Failure::NoBracket;
                return;
            }
            if (flo < 0)
                break;
            hi = lo;
            fhi = flo;
        }
    } else {
        // Up the grid to the first point where f is 0 or above.
        while (fhi < 0) {
            lo = hi;
            flo = fhi;
            hi = lo < BetaGridTop - 1e-9 ? lo + BetaGridStep : 1.0 - (1.0 - lo) * 0.5;
            if (1.0 - hi < BetaNearOne) {
                s.failure = Failure::NoBracket;
                return;
            }
            fhi = f(hi);
            ++s.evaluations;
            if (!std::isfinite(fhi)) {
                s.failure = Failure::NoBracket;
                return;
            }
        }
    }
    double b;
    if (!FindRoot(f, lo, hi, flo, fhi, s.evaluations, b)) {
        s.failure = Failure::NotConverged;
        return;
    }
    if (!(b >= lo && b <= hi) || !(b > 0)) {
        s.failure = Failure::OutsideBracket;
        return;
    }
    k.bore = b * k.pipe;
    s.c = BetaTerms(pipe, k.bore / k.pipe).CAtPower(rePower);
}

// The figures the unknown needs are positive and finite, and a known bore lies inside the pipe.
bool InputsValid(const Case& k, Unknown unknown)
{
    if (!Positive(k.pipe) || !Positive(k.density) || !Positive(k.viscosity))
        return false;
    if (k.compressible && (!Positive(k.p1) || !Positive(k.kappa)))
        return false;
    if (unknown != Unknown::Bore && (!Positive(k.bore) || k.bore >= k.pipe))
        return false;
    if (unknown != Unknown::DeltaP && !Positive(k.deltaP))
        return false;
    return unknown == Unknown::MassFlow || Positive(k.massFlow);
}

void FillLimits(Solution& s)
{
    const Case& k = s.figures;
    const double boreMm = k.bore * 1000.0, pipeMm = k.pipe * 1000.0;
    const auto set = [&](LimitId id, double value, double bound, bool atLeast, bool applies) {
        Limit& l = s.limits[std::size_t(id)];
        l.id = id;
        l.applies = applies;
        l.value = value;
        l.bound = bound;
        l.met = !applies || (atLeast ? value >= bound : value <= bound);
    };
    set(LimitId::BoreMin, boreMm, 12.5, true, true);
    set(LimitId::PipeMin, pipeMm, 50.0, true, true);
    set(LimitId::PipeMax, pipeMm, 1000.0, false, true);
    set(LimitId::BetaMin, s.beta, 0.1, true, true);
    set(LimitId::BetaMax, s.beta, 0.75, false, true);
    set(LimitId::ReynoldsMin, s.reynolds, 5000.0, true, true);
    set(LimitId::ReynoldsBeta, s.reynolds, 170.0 * s.beta * s.beta * pipeMm, true, true);
    const double ratio = k.compressible ? (k.p1 - k.deltaP) / k.p1 : 1.0;
    set(LimitId::PressureRatio, ratio, 0.75, true, k.compressible);
}

// Solve, with the mass flow's solve taking `plate`'s terms when given (worked out from the same
// D and d as `input`'s), else its own.
Solution SolveWith(const Case& input, Unknown unknown, const PlateTerms* plate)
{
    Solution s;
    s.figures = input;
    if (!InputsValid(input, unknown))
        return s;
    s.failure = Failure::None;
    if (input.compressible && unknown != Unknown::DeltaP && input.deltaP >= input.p1) {
        s.failure = Failure::DeltaPAtP1;
        return s;
    }
    switch (unknown) {
    case Unknown::MassFlow: plate ? SolveMassFlow(s, *plate) : SolveMassFlow(s, PlateTerms(input)); break;
    case Unknown::DeltaP: SolveDeltaP(s); break;
    case Unknown::Bore: SolveBore(s); break;
    }
    if (!s.solved())
        return s;
    const Case& k = s.figures;
    s.beta = k.bore / k.pipe;
    s.reynolds = ReynoldsOf(k.massFlow, k.viscosity, k.pipe);
    // C at the solution, as the solve worked it out from the terms it had (the same figure
    // DischargeCoefficient gives).
    if (s.c == 0)
        s.c = DischargeCoefficient(s.beta, s.reynolds, k.pipe);
    // ε at the solution; the flow's solve has it already (Δp and the bore are the input's).
    if (unknown != Unknown::MassFlow)
        s.epsilon = k.compressible ? Expansibility(s.beta, k.deltaP, k.p1, k.kappa) : 1.0;
    // A root outside C's physical range, or at a Reynolds number no double holds, is no
    // solution: the unknown goes back to the input's figure with the reason.
    const Failure range = !Positive(s.reynolds)   ? Failure::ReynoldsRange
                          : !(s.c > 0 && s.c < 1) ? Failure::CoefficientRange
                          : !(s.epsilon > 0 && s.epsilon <= 1) || !(s.beta > 0 && s.beta < 1) ? Failure::OutsideBracket
                                                                                              : Failure::None;
    if (range != Failure::None) {
        Solution failed;
        failed.figures = input;
        failed.failure = range;
        failed.evaluations = s.evaluations;
        return failed;
    }
    s.cUncertainty = DischargeUncertainty(s.beta, k.pipe, s.reynolds);
    s.epsilonUncertainty = k.compressible ? 3.5 * k.deltaP / (k.kappa * k.p1) : 0.0;
    FillLimits(s);
    return s;
}

}  // namespace

QString FailureText(Failure failure)
{
    switch (failure) {
    case Failure::None: return {};
    case Failure::BadInput: return QStringLiteral("A figure the calculation needs is missing or not above 0.");
    case Failure::DeltaPAtP1: return QStringLiteral("The differential pressure is not below the upstream pressure.");
    case Failure::FlowTooHigh:
        return QStringLiteral("No differential pressure below the upstream pressure carries this flow.");
    case Failure::NoBracket: return QStringLiteral("The flow equation has no solution for these figures.");
    case Failure::NotConverged: return QStringLiteral("The solution could not be narrowed down.");
    case Failure::OutsideBracket: return QStringLiteral("The solution found lies outside the range searched.");
    case Failure::CoefficientRange:
        return QStringLiteral("The discharge coefficient at the solution is not between 0 and 1.");
    case Failure::ReynoldsRange:
        return QStringLiteral("The Reynolds number is beyond any number (the viscosity is too small).");
    }
    return {};
}

QString LimitText(LimitId id)
{
    switch (id) {
    case LimitId::BoreMin: return QStringLiteral("d >= 12.5 mm");
    case LimitId::PipeMin: return QStringLiteral("D >= 50 mm");
    case LimitId::PipeMax: return QStringLiteral("D <= 1000 mm");
    case LimitId::BetaMin: return QStringLiteral("beta >= 0.1");
    case LimitId::BetaMax: return QStringLiteral("beta <= 0.75");
    case LimitId::ReynoldsMin: return QStringLiteral("Re_D >= 5000");
    case LimitId::ReynoldsBeta: return QStringLiteral("Re_D >= 170 beta^2 D");
    case LimitId::PressureRatio: return QStringLiteral("p2/p1 >= 0.75");
    }
    return {};
}

bool Solution::AllLimitsMet() const
{
    return std::all_of(limits.begin(), limits.end(), [](const Limit& l) { return l.met; });
}

QString Solution::UnmetLimits() const
{
    QStringList unmet;
    for (const Limit& l : limits)
        if (!l.met)
            unmet << LimitText(l.id);
    return unmet.join(QStringLiteral("; "));
}

double DischargeCoefficient(double beta, double reynolds, double pipe)
{
    return BetaTerms(PipeTerms(pipe), beta).C(reynolds);
}

double Expansibility(double beta, double deltaP, double p1, double kappa)
{
    return EpsilonAt(ExpansibilityTerm(beta), deltaP / p1, kappa);
}

double MassFlowOf(const Case& k, double c, double epsilon)
{
    const double beta = k.bore / k.pipe;
    const double b4 = beta * beta * beta * beta;
    return c / std::sqrt(1.0 - b4) * epsilon * Pi / 4.0 * k.bore * k.bore * std::sqrt(2.0 * k.deltaP * k.density);
}

double PressureLoss(double beta, double c, double deltaP)
{
    const double b2 = beta * beta;
    const double root = std::sqrt(1.0 - b2 * b2 * (1.0 - c * c));
    return (root - c * b2) / (root + c * b2) * deltaP;
}

std::optional<double> FlowUncertainty(const Solution& s, const InstrumentUncertainties& u)
{
    if (!s.solved() || !s.cUncertainty)
        return std::nullopt;
    const double b4 = s.beta * s.beta * s.beta * s.beta;
    const double pipe = 2.0 * b4 / (1.0 - b4) * u.pipe;
    const double bore = 2.0 / (1.0 - b4) * u.bore;
    const double c = *s.cUncertainty, e = s.epsilonUncertainty;
    return std::sqrt(c * c + e * e + pipe * pipe + bore * bore + 0.25 * u.deltaP * u.deltaP
                     + 0.25 * u.density * u.density);
}

std::optional<double> DischargeUncertainty(double beta, double pipe, double reynolds)
{
    double u;
    if (beta >= 0.1 && beta < 0.2)
        u = 0.7 - beta;
    else if (beta >= 0.2 && beta <= 0.6)
        u = 0.5;
    else if (beta > 0.6 && beta <= 0.75)
        u = 1.667 * beta - 0.5;
    else
        return std::nullopt;
    if (pipe < SmallPipe)
        u += 0.9 * (0.75 - beta) * (2.8 - pipe / TapDistance);
    if (beta > 0.5 && reynolds < 10000.0)
        u += 0.5;
    return u;
}

Solution Solve(const Case& input, Unknown unknown) { return SolveWith(input, unknown, nullptr); }

struct MassFlowSolver::Terms {
    PlateTerms plate;
};

MassFlowSolver::MassFlowSolver(const Case& plate)
    : plate_(plate), terms_(std::make_unique<const Terms>(Terms{PlateTerms(plate)}))
{ }

MassFlowSolver::~MassFlowSolver() = default;

Solution MassFlowSolver::At(double deltaP) const
{
    Case k = plate_;
    k.deltaP = deltaP;
    return SolveWith(k, Unknown::MassFlow, &terms_->plate);
}

}  // namespace borewise::standard
