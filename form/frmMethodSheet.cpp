/*
 * Sets the calculator's own working of a case beside the ISO 5167-2 solution of the same case, as
 * lines of text to show, copy or print. Refresh drives it: KeepFigures brings the sheet's fields
 * and the case's stored figures into step, Options turns the fields into numbers,
 * CompareWithStandard solves the case, and MethodLines and StandardLines write the text. CopyText
 * and Page read the stored lines and comparison without working them out again, so they show the
 * state of the last Refresh. The sheet changes nothing in the calculator but the stored sheet
 * figures.
 */
#include "form/frmMethodSheet.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "report/MethodSheetPage.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace borewise {

using namespace Qt::StringLiterals;

namespace {

// A figure in the user's number format with `digits` significant digits.
QString Num(double value, int digits = 7) { return NumberLocale().toString(value, 'g', digits); }

// Also used in lower case by StandardLines, in the note on a default viscosity. The empty return
// is reached only by a value outside the enumeration.
QString FluidName(Fluid fluid)
{
    switch (fluid) {
    case Fluid::Liquid: return QStringLiteral("Liquid");
    case Fluid::Steam: return QStringLiteral("Steam");
    case Fluid::Gas: return QStringLiteral("Air - Gas");
    }
    return {};
}

QString SolvedName(Solved solved)
{
    switch (solved) {
    case Solved::Flow: return QStringLiteral("flow rate");
    case Solved::DeltaP: return QStringLiteral("differential pressure");
    case Solved::Beta: return QStringLiteral("beta ratio");
    }
    return {};
}

// The internal unit of the flow: gallons per minute, pounds or standard cubic feet per hour.
QString InternalFlowUnit(const Workings& w)
{
    // A liquid or gas flow given as mass is named as a volume of water or air, while steam has one
    // unit for every kind of flow.
    switch (w.fluid) {
    case Fluid::Liquid: return w.kind == FlowUnitKind::Mass ? QStringLiteral("gal of water/min") : QStringLiteral("US gal/min");
    case Fluid::Steam: return QStringLiteral("lb/h");
    case Fluid::Gas: return w.kind == FlowUnitKind::Mass ? QStringLiteral("scf of air/h") : QStringLiteral("scf/h");
    }
    return {};
}

// The unit the main window shows its result in.
QString ResultUnit(const CalculatorState& main, Solved solved)
{
    // Trimmed so that blanks around the flow unit do not end up before the slash. A beta ratio has
    // no unit, which WithUnit takes into account.
    switch (solved) {
    case Solved::Flow: return main.cboFlowUnit.Text().trimmed() + u'/' + main.cboTimeUnit.Text();
    case Solved::DeltaP: return main.cboDeltaPunit.Text();
    case Solved::Beta: return {};
    }
    return {};
}

// An empty unit adds nothing, not even the blank, so a beta result ends with its last digit.
QString WithUnit(const QString& value, const QString& unit) { return unit.isEmpty() ? value : value + u' ' + unit; }

void FluidLines(const Workings& w, QStringList& lines)
{
    switch (w.fluid) {
    case Fluid::Liquid:
        // The density is printed from the workings, not multiplied out here; SGf = 0.9 should show
        // 0.9 × 62.366 = 56.1294 lb/ft³. If the calculation changes, this text must change with
        // it.
        lines << QStringLiteral("SGf = ") + Num(w.SGf) + QStringLiteral(", SGb = ") + Num(w.SGb)
              << QStringLiteral("density = SGf × 62.366 = ") + Num(w.density) + QStringLiteral(" lb/ft³");
        break;
    case Fluid::Steam:
        lines << QStringLiteral("P = ") + Num(w.P) + QStringLiteral(" psia")
              << QStringLiteral("density = ") + Num(w.density) + QStringLiteral(" lb/ft³");
        break;
    case Fluid::Gas:
        // The density formula is added only for volume flows; with a mass flow the density stands
        // alone. With P = 14.7, SG = 1, Tf = 520 and Z = 1 the formula gives about 0.0763 lb/ft³.
        lines << QStringLiteral("P = ") + Num(w.P) + QStringLiteral(" psia, Pb = ") + Num(w.Pb) + QStringLiteral(" psia")
              << QStringLiteral("Tf = ") + Num(w.TfR) + QStringLiteral(" °R, Tb = ") + Num(w.TbR) + QStringLiteral(" °R")
              << QStringLiteral("SG = ") + Num(w.SGb) + QStringLiteral(", Z = ") + Num(w.Z)
              << QStringLiteral("density = ") + Num(w.density) + QStringLiteral(" lb/ft³")
                     + (w.kind == FlowUnitKind::Volume ? QStringLiteral(" (2.698825 × P × SG ÷ (Tf × Z))") : QString());
        break;
    }
}

// Writes the given figures first, then the solving steps, then the result. The quantity that was
// solved for is left out of the given figures, so that nobody takes a result for an input.
QStringList MethodLines(const CalculatorState& main, const Workings& w)
{
    QStringList lines;
    const bool compressible = w.fluid != Fluid::Liquid;
    // Steam and gas flows are held per hour and liquid flows per minute, hence the extra × 60.
    // With a time factor of 60, for instance, Qf for steam is flowFactor ÷ 60 × 60, the flow
    // factor itself. The line prints the stored Qf, so formula and calculation have to agree.
    lines << QStringLiteral("Discharge coefficient 0.6, no Reynolds-number correction")
          << FluidName(w.fluid) + QStringLiteral(", calculated: ") + SolvedName(w.solved)
          << QStringLiteral("Qf = ") + Num(w.flowFactor) + QStringLiteral(" ÷ ") + Num(w.timeFactor)
                 + (compressible ? QStringLiteral(" × 60") : QString()) + QStringLiteral(" = ") + Num(w.Qf) + u' '
                 + InternalFlowUnit(w) + QStringLiteral(" per displayed unit")
          << QStringLiteral("DPf = ") + Num(w.DPf) + QStringLiteral(" in H2O per ") + main.cboDeltaPunit.Text()
          << QStringLiteral("D = ") + Num(w.D) + QStringLiteral(" in");
    // Beta and d appear here when beta was given; when it was solved for, the same line follows
    // the iteration further down. The cast has the product formed in double: beta 0.5 and D 4 give
    // d = 2 in.
    if (w.solved != Solved::Beta)
        lines << QStringLiteral("beta = ") + Num(w.beta) + QStringLiteral(", d = beta × D = ")
                     + Num(double(w.beta) * w.D) + QStringLiteral(" in");
    if (w.solved != Solved::Flow)
        lines << QStringLiteral("Q = ") + Num(w.Q) + u' ' + InternalFlowUnit(w);
    if (w.solved != Solved::DeltaP)
        lines << QStringLiteral("h = ") + Num(w.h) + QStringLiteral(" in H2O");
    FluidLines(w, lines);
    lines << QStringLiteral("flow constant ") + Num(w.flowConstant);
    // A start value of 0 marks a result found without iteration, so a real iteration must not
    // report 0 as its start.
    if (w.start == 0) {
        lines << QStringLiteral("closed form, no iteration");
    } else {
        // Names the start value and the step count, and tells a settled iteration from one that
        // had to be finished by the bracketing search.
        lines << QStringLiteral("iteration from ") + Num(w.start) + QStringLiteral(": ")
                     + QString::number(w.iterations) + (w.iterations == 1 ? QStringLiteral(" step") : QStringLiteral(" steps"))
                     + (w.bracketed ? QStringLiteral(", not settled; found by the bracketing search")
                                    : QStringLiteral(", settled"));
    }
    if (w.solved == Solved::Beta)
        lines << QStringLiteral("beta = ") + Num(w.beta) + QStringLiteral(", d = beta × D = ")
                     + Num(double(w.beta) * w.D) + QStringLiteral(" in");
    // For beta = 0.5, beta⁴ is 0.0625 and K = 0.6 ÷ √0.9375, about 0.6197.
    lines << QStringLiteral("K = 0.6 ÷ √(1 − beta⁴) = ") + Num(w.K);
    // The 1.3 is part of the calculator's method: a kappa typed on this sheet goes to the
    // standard's side and does not reach this line. With beta 0.5, h 100 and P 100, Y is 1 −
    // 0.431875 × 100 ÷ 3601.91, about 0.988.
    if (compressible)
        lines << QStringLiteral("Y = 1 − (0.41 + 0.35 beta⁴) × h ÷ (27.707 × P × 1.3) = ") + Num(w.Y);
    // The result is the text of the calculator's own field, not a number formatted again, so the
    // sheet shows the same digits as the main window.
    const TextField* result = w.solved == Solved::Flow     ? &main.txtFlow
                              : w.solved == Solved::DeltaP ? &main.txtDeltaP
                                                           : &main.txtBeta;
    lines << QStringLiteral("Result: ") + WithUnit(result->text, ResultUnit(main, w.solved));
    return lines;
}

// The unit a limit's figures are in, after each of them.
QString LimitUnit(standard::LimitId id)
{
    switch (id) {
    case standard::LimitId::BoreMin:
    case standard::LimitId::PipeMin:
    case standard::LimitId::PipeMax: return QStringLiteral(" mm");
    default: return {};
    }
}

// Writes the limit's text, its figure, its bound and the verdict. The unit follows both numbers,
// so value and bound must be in the same unit.
QString LimitLine(const standard::Limit& limit)
{
    QString text = standard::LimitText(limit.id);
    if (limit.id == standard::LimitId::ReynoldsBeta)
        text += QStringLiteral(", D in mm");
    // A limit that does not apply gets no figures and no verdict, so it cannot be read as met or
    // broken.
    if (!limit.applies)
        return text + QStringLiteral(": does not apply");
    const QString unit = LimitUnit(limit.id);
    return text + QStringLiteral(": ") + Num(limit.value) + unit + QStringLiteral(" against ") + Num(limit.bound) + unit
           + (limit.met ? QStringLiteral(", met") : QStringLiteral(", NOT MET"));
}

// A percentage with its sign and 3 decimals.
QString SignedPct(double pct)
{
    // The number format writes a minus sign itself, so only the plus is added. The sign is tested
    // before rounding: 0.0004 appears as +0.000 %, and exactly 0 has no sign.
    return (pct > 0 ? QStringLiteral("+") : QString()) + NumberLocale().toString(pct, 'f', 3) + QStringLiteral(" %");
}

QString MaterialText(standard::Material m) { return QString::fromLatin1(standard::MaterialName(m)); }

// A diameter as typed at 20 °C and, where the metal is corrected, at its temperature.
QString DiameterLine(const QString& name, double at20, double atT, standard::Material material, const Comparison& c)
{
    // The diameters come in metres, so 0.1 is shown as 100 mm. The second diameter appears only
    // when both a metal temperature and a material are given, because otherwise nothing was
    // corrected.
    QString line = name + QStringLiteral(" = ") + Num(at20 * 1000.0) + QStringLiteral(" mm at 20 °C");
    if (c.metalTemperature && material != standard::Material::None)
        line += QStringLiteral(", ") + Num(atT * 1000.0) + QStringLiteral(" mm at ") + Num(*c.metalTemperature, 5)
                + QStringLiteral(" °C, ") + MaterialText(material);
    return line;
}

// Where steam's state comes from: ", IAPWS at 2.000 MPa, 212.4 °C".
QString AtSteamState(const SteamState& steam)
{
    // The pressure is held in Pa and shown in MPa: 2000000 becomes 2.000.
    return QStringLiteral(", IAPWS at ") + NumberLocale().toString(steam.pressure / 1e6, 'f', 3)
           + QStringLiteral(" MPa, ") + NumberLocale().toString(steam.temperature, 'f', 1) + QStringLiteral(" °C");
}

// Steam's density against IF97's saturated vapour at p1, and why IF97 has no state.
void SteamLines(QStringList& lines, const SteamState& steam)
{
    // Only the figures that the steam state holds are written, so this block can be anything from
    // empty to several lines.
    if (steam.saturatedDensity)
        lines << QStringLiteral("IF97 saturated vapour at p1: ") + Num(*steam.saturatedDensity)
                     + QStringLiteral(" kg/m³");
    if (steam.aboveSaturated)
        lines << QStringLiteral("  Note: rho1 is above it: wet steam, or not steam; the standard does not apply");
    // tableOff has to come with a tableDeviationPct, which is read here without a further test.
    if (steam.tableOff)
        lines << QStringLiteral("  Note: the steam table lies ") + SignedPct(*steam.tableDeviationPct)
                     + QStringLiteral(" from IF97 at this pressure");
    // The reason is left out when the density lies above saturation, since the note above has
    // already explained that case.
    if (!steam.known && !steam.aboveSaturated)
        lines << QStringLiteral("  IF97 has no state: ") + steam.reason;
}

// Writes the standard's side from top to bottom: conditions, inputs, the solution with its
// factors, the comparison of flows, the uncertainties and the limits of use. Without a solution it
// stops after the inputs and the failure text.
QStringList StandardLines(const CalculatorState& main, const Comparison& c, const ComparisonOptions& options)
{
    const standard::Solution& s = c.solution;
    // With a solution, k holds the complete case including the figure solved for; otherwise it is
    // the input, in which that one figure is not known.
    const standard::Case& k = s.solved() ? s.figures : c.input;
    const bool solved = s.solved();
    const Workings& w = main.workings;
    // Tells whether a figure of k may be printed: all of them after a solution, and all but the
    // unknown without one.
    const auto known = [&](standard::Unknown u) { return solved || c.unknown != u; };
    QStringList lines;
    lines << QStringLiteral("ISO 5167-2:2003, flange tappings, SI units")
          << QStringLiteral("Exact factors: 1 in = 25.4 mm, 1 lb = 0.45359237 kg,")
          << QStringLiteral("  1 psi = 6894.757 Pa, 1 in H2O (60 °F) = 248.84 Pa");
    QStringList conditions;
    // The gauge note matters only where absolute pressure enters the calculation, so a liquid case
    // leaves it out even if gauge pressure is chosen.
    if (k.compressible && main.optPgauge.value)
        conditions << QStringLiteral("Gauge + 101.325 kPa");
    if (w.fluid == Fluid::Gas && w.kind == FlowUnitKind::Volume)
        conditions << (conditions.isEmpty() ? QStringLiteral("Std volumes at 14.7 psia, 60 °F, Zb = 1")
                                            : QStringLiteral("std volumes at 14.7 psia, 60 °F, Zb = 1"));
    if (!conditions.isEmpty())
        lines << conditions.join(QStringLiteral("; "));
    lines << DiameterLine(QStringLiteral("D"), c.pipe20, k.pipe, options.pipeMaterial, c);
    // Without a solution for the bore there is no d to show, while D is an input in every case.
    if (known(standard::Unknown::Bore))
        lines << DiameterLine(QStringLiteral("d"), c.bore20, k.bore, options.plateMaterial, c);
    if (c.temperatureMissing)
        lines << QStringLiteral("  Diameters as measured: type the metal temperature to correct them");
    // Just one quantity can be unknown, so at least two of these three figures are there and the
    // joined line is never empty.
    QStringList figures;
    if (known(standard::Unknown::Bore))
        figures << QStringLiteral("beta = ") + Num(k.bore / k.pipe);
    if (known(standard::Unknown::MassFlow))
        figures << QStringLiteral("q_m = ") + Num(k.massFlow) + QStringLiteral(" kg/s");
    if (known(standard::Unknown::DeltaP))
        figures << QStringLiteral("dp = ") + Num(k.deltaP) + QStringLiteral(" Pa");
    lines << figures.join(QStringLiteral(", "));
    if (k.compressible)
        lines << QStringLiteral("p1 = ") + Num(k.p1) + QStringLiteral(" Pa absolute");
    lines << QStringLiteral("rho1 = ") + Num(k.density) + QStringLiteral(" kg/m³, as the calculator used it");
    // Steam details exist only where the comparison filled them in. A figure whose source is IAPWS
    // relies on them too, as the lines below read the steam state for its pressure and
    // temperature.
    if (c.steam)
        SteamLines(lines, *c.steam);
    // A figure from steam's IF97 state: four digits and the state it comes from.
    if (c.viscositySource == FigureSource::IAPWS)
        lines << QStringLiteral("viscosity = ") + Num(c.viscosity, 4) + QStringLiteral(" mPa·s")
                     + AtSteamState(*c.steam);
    else
        lines << QStringLiteral("viscosity = ") + Num(c.viscosity) + QStringLiteral(" mPa·s")
                     + (c.defaultViscosity
                            ? QStringLiteral(" (default for ") + FluidName(w.fluid).toLower() + QStringLiteral(")")
                            : QString());
    // Both branches ask for a compressible fluid, so a liquid gets no kappa line. The figure from
    // steam's state is shown with four digits, a typed or default one with up to seven.
    if (k.compressible && c.kappaSource == FigureSource::IAPWS)
        lines << QStringLiteral("kappa = ") + Num(c.kappa, 4) + AtSteamState(*c.steam);
    else if (k.compressible)
        lines << QStringLiteral("kappa = ") + Num(c.kappa) + (c.defaultKappa ? QStringLiteral(" (default)") : QString());
    // Everything below divides by or takes roots of solved figures, so a failed solution has to
    // leave here.
    if (!solved) {
        lines << QStringLiteral("No solution: ") + standard::FailureText(s.failure);
        return lines;
    }
    // Worked out again for display only. At beta = 0.6, beta⁴ is 0.1296 and E = 1 ÷ √0.8704, about
    // 1.072.
    const double b4 = std::pow(s.beta, 4);
    const double e = 1.0 / std::sqrt(1.0 - b4);
    // C, Re_D and epsilon are the solver's, but A and M2' are worked out here from its beta,
    // Reynolds number and pipe diameter, so a change of formula must be made in both places. Beta
    // 0.6 at Re_D 100000 gives A = 0.114^0.8, about 0.176; D = 0.1016 m with beta 0.5 gives M2' =
    // 0.5 ÷ 0.5 = 1. The factors of q_m have six digits, so multiplying them by hand can differ
    // from the printed flow in the last places.
    lines << QStringLiteral("Re_D = 4 q_m ÷ (π μ D) = ") + Num(s.reynolds)
                 + (c.defaultViscosity ? QStringLiteral(", on the default viscosity") : QString())
          << QStringLiteral("C = ") + Num(s.c)
          << QStringLiteral("  A = (19000 beta ÷ Re_D)^0.8 = ") + Num(std::pow(19000.0 * s.beta / s.reynolds, 0.8))
          << QStringLiteral("  M2' = 2 (25.4 mm ÷ D) ÷ (1 − beta) = ") + Num(2.0 * 0.0254 / k.pipe / (1.0 - s.beta))
          << QStringLiteral("E = 1 ÷ √(1 − beta⁴) = ") + Num(e)
                 + (k.compressible ? QStringLiteral(", epsilon = ") + Num(s.epsilon)
                                   : QStringLiteral(", epsilon: not applicable (liquid)"))
          << QStringLiteral("q_m = C E ε (π/4) d² √(2 Δp ρ1)")
          << QStringLiteral("  = ") + Num(s.c, 6) + QStringLiteral(" × ") + Num(e, 6) + QStringLiteral(" × ")
                 + Num(s.epsilon, 6) + QStringLiteral(" × ") + Num(std::numbers::pi / 4, 6) + QStringLiteral(" × (")
                 + Num(k.bore, 6) + QStringLiteral(" m)²")
          << QStringLiteral("    × √(2 × ") + Num(k.deltaP, 6) + QStringLiteral(" Pa × ") + Num(k.density, 6)
                 + QStringLiteral(" kg/m³) = ") + Num(k.massFlow) + QStringLiteral(" kg/s")
          << QStringLiteral("Result: ") + WithUnit(Num(c.isoResult), ResultUnit(main, w.solved))
          << QStringLiteral("The calculator's result differs by ") + SignedPct(c.differencePct);
    // Says which bore and differential pressure the standard's flow was worked out for. When the
    // calculator solved for one of them, its own answer is used, so both flows belong to the same
    // plate and pressure.
    const QString through = w.solved == Solved::Flow     ? QStringLiteral("the same bore and dp")
                            : w.solved == Solved::DeltaP ? QStringLiteral("the dp the calculator found")
                                                         : QStringLiteral("the bore the calculator found");
    // A calculator flow of 10.2 kg/s against 10.0 kg/s by the standard reads +2.000 %.
    if (c.flowDifferencePct) {
        lines << QStringLiteral("Flow difference (q_calculator − q_ISO) ÷ q_ISO: ") + SignedPct(*c.flowDifferencePct)
              << QStringLiteral("  q_calculator = ") + Num(c.calculatorFlow) + QStringLiteral(" kg/s, q_ISO = ")
                     + Num(c.isoFlow) + QStringLiteral(" kg/s")
              << QStringLiteral("  q_ISO through ") + through;
    } else {
        // No difference means that one of the two flows does not exist. If the standard's flow was
        // solved, it is the calculator's that is absent; otherwise it is the standard's.
        lines << QStringLiteral("Flow difference: none, ")
                     + (c.flowSolution.solved() ? QStringLiteral("the calculator has no flow")
                                                : QStringLiteral("no standard flow through ") + through);
    }
    // These come from the sheet's fields through Options, which turns a blank into 0, so a blank
    // shows here as 0 %.
    const standard::InstrumentUncertainties& u = options.uncertainties;
    lines << QStringLiteral("Instruments at 95 % (blank = 0): dp ") + Num(u.deltaP, 4) + QStringLiteral(" %, rho1 ")
                 + Num(u.density, 4) + QStringLiteral(" %, D ") + Num(u.pipe, 4) + QStringLiteral(" %, d ")
                 + Num(u.bore, 4) + QStringLiteral(" %");
    // The verdict needs both the uncertainty and the flow difference. With a difference alone the
    // text says why no uncertainty is given; with neither, nothing is added.
    if (c.flowUncertaintyPct) {
        lines << QStringLiteral("Combined uncertainty of q_ISO at 95 %: ") + Num(*c.flowUncertaintyPct, 4)
                     + QStringLiteral(" %");
        if (c.flowDifferencePct)
            lines << (c.DifferenceWithinUncertainty()
                          ? QStringLiteral("The flow difference lies within the uncertainty.")
                          : QStringLiteral("The flow difference is larger than the uncertainty."));
    } else if (c.flowDifferencePct) {
        lines << QStringLiteral("Combined uncertainty of q_ISO: not given outside 0.1 <= beta <= 0.75");
    }
    lines << QStringLiteral("Permanent pressure loss: ") + Num(c.pressureLoss) + QStringLiteral(" Pa = ")
                 + Num(c.pressureLossInUnit) + u' ' + main.cboDeltaPunit.Text()
          << QStringLiteral("Limits of use:");
    // The limits keep the order in which the solution lists them, one line for each, indented by a
    // blank.
    for (const standard::Limit& limit : s.limits)
        lines << QStringLiteral(" ") + LimitLine(limit);
    // The uncertainty of C may be absent, and then the range of beta is named instead; epsilon's
    // is shown only for a compressible fluid.
    lines << QStringLiteral("Uncertainty at 95 % of C: ")
                 + (s.cUncertainty ? Num(*s.cUncertainty, 4) + QStringLiteral(" %")
                                   : QStringLiteral("not given outside 0.1 <= beta <= 0.75"))
                 + QStringLiteral(", of epsilon: ")
                 + (k.compressible ? Num(s.epsilonUncertainty, 4) + QStringLiteral(" %")
                                   : QStringLiteral("not applicable (liquid)"));
    return lines;
}

}  // namespace

// Without a calculator window, figures_ keeps the value its declaration gives it. Start refreshes
// at once and KeepFigures reads through that pointer, so it must not be null.
frmMethodSheet::frmMethodSheet(const CalculatorState& main) : main_(main) { Start(); }

// Here figures_ points into the calculator window, so figures typed on the sheet land in the case
// itself. The window must therefore outlive this sheet.
frmMethodSheet::frmMethodSheet(frmBorewise& main) : main_(main), printer_(&main), figures_(&main.sheetFigures)
{
    Start();
}

void frmMethodSheet::Start()
{
    // KeepFigures finds its controls by these names through SheetColumns, so renaming one here
    // means renaming it there as well.
    Own({
        {"txtDpUncertainty", &txtDpUncertainty},
        {"txtDensityUncertainty", &txtDensityUncertainty},
        {"txtPipeUncertainty", &txtPipeUncertainty},
        {"txtBoreUncertainty", &txtBoreUncertainty},
        {"txtMetalTemperature", &txtMetalTemperature},
        {"cboPlateMaterial", &cboPlateMaterial},
        {"cboPipeMaterial", &cboPipeMaterial},
        {"cboMetalTemperatureUnit", &cboMetalTemperatureUnit},
        {"txtViscosity", &txtViscosity},
        {"txtKappa", &txtKappa},
        {"txtMethod", &txtMethod},
        {"txtStandard", &txtStandard},
        {"lblMethod", &lblMethod},
        {"lblStandard", &lblStandard},
        {"lblSheetMsg", &lblSheetMsg},
        {"cmdPrint", &cmdPrint},
        {"cmdSavePdf", &cmdSavePdf},
    });
    StartFromDesign();
    handlers_ = {
        {"cmdCopy", Event::Click,
         [this] {
             // Without a clipboard function set, the button does nothing.
             if (copyToClipboard)
                 copyToClipboard(CopyText());
         }},
        {"cmdPrint", Event::Click, [this] { cmdPrint_Click(); }},
        {"cmdSavePdf", Event::Click, [this] { cmdSavePdf_Click(); }},
    };
    // A row number is cast directly to a Material, so MaterialRows must keep the order of the
    // enumeration, with row 0 for no material.
    cboPlateMaterial.rows = cboPipeMaterial.rows = MaterialRows;
    cboPlateMaterial.index = cboPipeMaterial.index = 0;
    // Row 1 is °C; ChoiceText, SetChoice and Options all test for that number.
    cboMetalTemperatureUnit.rows = QStringList{u"°F"_s, u"°C"_s};
    cboMetalTemperatureUnit.index = 0;
    // Comes last because it reads the rows and choices set above.
    Refresh();
}

// Returns null for an unknown name or another prefix. The prefix alone decides the cast, so a name
// starting with txt may be looked up here only if its control really is a TextField.
TextField* frmMethodSheet::FieldNamed(const char* name)
{
    Control* c = Find(name);
    return c && std::string_view(name).starts_with("txt") ? static_cast<TextField*>(c) : nullptr;
}

// The counterpart for drop-downs, under the same condition for names starting with cbo.
// KeepFigures tries FieldNamed first and then this.
ComboBox* frmMethodSheet::ComboNamed(const char* name)
{
    Control* c = Find(name);
    return c && std::string_view(name).starts_with("cbo") ? static_cast<ComboBox*>(c) : nullptr;
}

// A drop-down's choice as the case file keeps it: a material's word, F or C; "" for the
// defaults (no material; °F without a temperature).
QString frmMethodSheet::ChoiceText(const ComboBox& combo) const
{
    // °F counts as a choice only beside a temperature: with 70 typed it gives F, with a blank
    // field an empty text. °C gives C in both cases.
    if (&combo == &cboMetalTemperatureUnit)
        return combo.index == 1 ? u"C"_s : txtMetalTemperature.text.trimmed().isEmpty() ? QString() : u"F"_s;
    // Row 0, no choice (-1) and a row past the last material all end in the empty text.
    if (combo.index > 0 && combo.index < standard::MaterialCount)
        return QString::fromLatin1(standard::MaterialName(standard::Material(combo.index)));
    return {};
}

// The way back from ChoiceText. For the unit, only C in either case selects °C and everything else
// °F; a word that names no material selects none.
void frmMethodSheet::SetChoice(ComboBox& combo, const QString& text)
{
    if (&combo == &cboMetalTemperatureUnit)
        combo.index = text.trimmed().compare(u"C"_s, Qt::CaseInsensitive) == 0 ? 1 : 0;
    else
        combo.index = int(standard::MaterialNamed(text).value_or(standard::Material::None));
}

// Settles the sheet's fields against the case's figures, with shown_ as the state both last agreed
// on. Comparing each side with it shows which of them has changed since.
void frmMethodSheet::KeepFigures()
{
    SheetFigures typed;
    for (const SheetColumn& c : SheetColumns) {
        if (const TextField* field = FieldNamed(c.field))
            typed.*c.figure = field->text;
        else if (const ComboBox* combo = ComboNamed(c.field))
            typed.*c.figure = ChoiceText(*combo);
    }
    // An edit on the sheet wins, even if the case changed as well. Only an untouched sheet takes
    // over new figures from the case, for instance after they were set elsewhere.
    if (typed != shown_) {
        *figures_ = typed;
    } else if (*figures_ != shown_) {
        for (const SheetColumn& c : SheetColumns) {
            // A field that already has the right text is not rewritten, so its caret and selection
            // stay. Such a field falls through to the combo test, which gives null for its name.
            if (TextField* field = FieldNamed(c.field); field && field->text != (*figures_).*c.figure) {
                field->text = (*figures_).*c.figure;
                field->selStart = int(field->text.size());
                field->selLength = 0;
            } else if (ComboBox* combo = ComboNamed(c.field)) {
                SetChoice(*combo, (*figures_).*c.figure);
            }
        }
    }
    // Both sides agree again, and the next call measures changes from here.
    shown_ = *figures_;
}

// Turns the sheet's fields into numbers for the comparison and marks unreadable ones yellow. Every
// field is read even after a bad one, so all bad fields are marked, but only the first is reported
// in the error.
ComparisonOptions frmMethodSheet::Options(QString* error)
{
    ComparisonOptions o;
    QString first;
    // A blank field gives its default; anything else must read as a figure within `ok`.
    const auto read = [&](TextField& field, const QString& name, const char* why, auto ok) -> std::optional<double> {
        // The colour is reset before the test, so a corrected or emptied field loses its yellow.
        field.back = Colour::Window;
        const QString text = field.text.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        double value;
        // A figure must be readable, finite and within the field's own range; infinity and NaN are
        // refused even where the range test would let them through.
        if (ReadDouble(text, value) && std::isfinite(value) && ok(value))
            return value;
        field.back = Colour::Yellow;
        if (first.isEmpty())
            first = name + QStringLiteral(": '") + field.text + QStringLiteral("' ") + QString::fromUtf8(why)
                    + QStringLiteral("; leave it blank for the default.");
        // A refused figure gives the same empty result as a blank one, so only the error text and
        // the colour tell the two apart.
        return std::nullopt;
    };
    const auto positive = [](double v) { return v > 0; };
    const auto notNegative = [](double v) { return v >= 0; };
    // Viscosity and kappa stay empty when blank, which leaves the choice of a default to the
    // comparison; the uncertainties below become 0 at once.
    o.viscosity = read(txtViscosity, lblViscosity, "is not a number above 0", positive);
    o.kappa = read(txtKappa, lblKappa, "is not a number above 0", positive);
    o.uncertainties.deltaP =
        read(txtDpUncertainty, u"Uncertainty of dp"_s, "is not a number of 0 or more", notNegative).value_or(0);
    o.uncertainties.density =
        read(txtDensityUncertainty, u"Uncertainty of rho1"_s, "is not a number of 0 or more", notNegative).value_or(0);
    o.uncertainties.pipe =
        read(txtPipeUncertainty, u"Uncertainty of D"_s, "is not a number of 0 or more", notNegative).value_or(0);
    o.uncertainties.bore =
        read(txtBoreUncertainty, u"Uncertainty of d"_s, "is not a number of 0 or more", notNegative).value_or(0);
    const bool celsius = cboMetalTemperatureUnit.index == 1;
    // The lower bound is absolute zero in the chosen unit, tested before the conversion. The
    // option itself is in °C, so 68 °F is stored as 20; a blank field leaves it unset.
    if (const std::optional<double> t = read(txtMetalTemperature, u"Metal temperature"_s, "is not a temperature",
                                             [&](double v) { return v >= standard::AbsoluteZero(celsius); }))
        o.metalTemperature = celsius ? *t : standard::CelsiusOfFahrenheit(*t);
    // Guards the cast: a row below 1 or past the last material counts as no material.
    const auto material = [](const ComboBox& combo) {
        return combo.index > 0 && combo.index < standard::MaterialCount ? standard::Material(combo.index)
                                                                        : standard::Material::None;
    };
    o.plateMaterial = material(cboPlateMaterial);
    o.pipeMaterial = material(cboPipeMaterial);
    // The text is empty when every field could be read, which clears an earlier error. Callers
    // that do not need it pass null.
    if (error)
        *error = first;
    return o;
}

void frmMethodSheet::Refresh()
{
    // Must run before Options, because it may replace the fields' texts with the case's figures.
    KeepFigures();
    options_ = Options(&fieldError_);
    comparison_ = CompareWithStandard(main_, options_);
    // Both texts are emptied before the early returns, so no lines of an earlier case remain.
    method.clear();
    standard.clear();
    const bool result = comparison_.available;
    for (Control* shown : std::initializer_list<Control*>{&lblMethod, &lblStandard, &txtMethod, &txtStandard})
        shown->visible = result;
    lblSheetMsg.visible = !result;
    cmdPrint.enabled = cmdSavePdf.enabled = PrintEnabled();
    if (!result) {
        // Without a comparison the sheet repeats the calculator's own message in place of the two
        // texts.
        message = main_.lblMsg.caption;
        return;
    }
    message.clear();
    method = MethodLines(main_, main_.workings);
    // One bad field withholds the whole standard side, as its figures would rest on a default the
    // user did not ask for. The calculator's side does not depend on these fields and stays.
    if (!fieldError_.isEmpty()) {
        standard = QStringList{QStringLiteral("ISO 5167-2:2003, flange tappings, SI units"),
                               QStringLiteral("No solution: ") + fieldError_};
        return;
    }
    standard = StandardLines(main_, comparison_, options_);
}

void frmMethodSheet::Select(ComboBox& combo, int row)
{
    // Choosing a row refreshes even if it was chosen already; the new choice reaches the case
    // through KeepFigures.
    WindowModel::Select(combo, row);
    Refresh();
}

// Sets the text as it is, without the key filter; Options judges it during the refresh. The caret
// stays where it was unless the new text is shorter: at 4 in "12.5", it moves to 2 for "12".
void frmMethodSheet::SetText(TextField& field, const QString& text)
{
    field.text = text;
    field.selStart = int(std::min<qsizetype>(field.selStart, text.size()));
    field.selLength = 0;
    Refresh();
}

int frmMethodSheet::Field_KeyPress(const TextField& field, int key) const
{
    // Only asks the filter about the key, given the text, caret and selection; the field itself is
    // not changed here.
    return NumericKeyFilter(key, field.text, field.selStart, field.selLength);
}

QString frmMethodSheet::CopyText() const
{
    // Without a comparison the message is all there is to copy, so no headings are written.
    if (!comparison_.available)
        return message + u'\n';
    return Caption + QStringLiteral("\n\n") + MethodHeading + u'\n' + method.join(u'\n') + QStringLiteral("\n\n")
           + StandardHeading + u'\n' + standard.join(u'\n') + u'\n';
}

ReportPage frmMethodSheet::Page(const QDate& date) const
{
    // The customer lines and the date are put in when the page is built, whereas the two texts are
    // those of the last Refresh.
    const QStringList id = FollowingPageIdLines(main_, date);
    const ReportSection foot{QString(), {SecondPageFoot}};
    // The page keeps its heading and foot around the message, so a sheet without a result is still
    // a complete page.
    if (!comparison_.available)
        return BuildMethodSheetPage(Caption, {{QString(), id}, {QString(), {message}}, foot});
    return BuildMethodSheetPage(Caption, {{QString(), id}, {MethodHeading, method}, {StandardHeading, standard}, foot});
}

}  // namespace borewise
