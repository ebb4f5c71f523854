/*
 * Recomputes the window's last calculation by the standard's method and sets the two results side
 * by side. CompareWithStandard converts the recorded workings to SI, leaves the unknown at 0, has
 * standard::Solve find it and turns the answer back into the window's unit. The factor from
 * FlowPerKgS serves both directions, so a flow goes in and comes out by the same conversion.
 */
#include "form/MethodComparison.h"

#include "core/Numbers.h"
#include "units/UnitCatalogues.h"

namespace borewise {

namespace {

// The factor of the flow unit row `text` of the flow type (base units per unit), 0 without one.
double FlowUnitFactor(Fluid fluid, QStringView text)
{
    for (const CatalogueRow& row : FlowUnitCatalogue(fluid))
        if (row.text == text)
            return ToSingle(row.entry.at(0));
    return 0;
}

// Internal flow units per kg/s: a mass through the flow type's "Kilograms" row, a volume
// through its cubic metre row and the density of a base volume.
double FlowPerKgS(const Workings& w)
{
    // Liquid flow is counted per minute in the workings, steam and gas per hour.
    const double seconds = w.fluid == Fluid::Liquid ? 60.0 : 3600.0;
    if (w.kind == FlowUnitKind::Mass)
        return FlowUnitFactor(w.fluid, u"Kilograms") * seconds;
    // The texts must equal the catalogue's, trailing space included, or the factor comes out as 0.
    const double cubicMetre =
        FlowUnitFactor(w.fluid, w.fluid == Fluid::Liquid ? QStringView(u"Cubic Meters ") : QStringView(u"Standard Cubic Meters"));
    const double baseDensity = double(w.baseDensity) * KgM3PerLbFt3;
    // 1 kg/s is 1 / baseDensity cubic metres per second; 62.4 lb/ft³, for example, is about 999.55
    // kg/m³. Without a base density the factor is 0, which CompareWithStandard checks for.
    return baseDensity > 0 ? cubicMetre * seconds / baseDensity : 0.0;
}

standard::Unknown UnknownOf(Solved solved)
{
    switch (solved) {
    case Solved::Flow: return standard::Unknown::MassFlow;
    case Solved::DeltaP: return standard::Unknown::DeltaP;
    case Solved::Beta: return standard::Unknown::Bore;
    }
    return standard::Unknown::MassFlow;
}

// The window's result in its own unit.
double CalculatedResult(const Workings& w)
{
    switch (w.solved) {
    case Solved::Flow: return double(w.result) / w.Qf;
    case Solved::DeltaP: return double(w.result) / w.DPf;
    case Solved::Beta: return w.result;
    }
    return 0;
}

// The standard's result in the window's unit.
double StandardResult(const Comparison& c, const Workings& w)
{
    const standard::Case& k = c.solution.figures;
    switch (w.solved) {
    case Solved::Flow: return k.massFlow * c.flowPerKgS / w.Qf;
    // 24884 Pa is 100 inches of water, which DPf then takes to the window's unit.
    case Solved::DeltaP: return k.deltaP / PascalsPerInchWater / w.DPf;
    case Solved::Beta: return c.solution.beta;
    }
    return 0;
}

}  // namespace

double DefaultViscosity(Fluid fluid)
{
    switch (fluid) {
    case Fluid::Liquid: return 1.0;
    case Fluid::Steam: return 0.015;
    case Fluid::Gas: return 0.011;
    }
    return 1.0;
}

Comparison CompareWithStandard(const CalculatorState& state, const ComparisonOptions& options)
{
    Comparison c;
    const Workings& w = state.workings;
    if (!w.ran || !w.hasResult)
        return c;
    c.available = true;
    c.unknown = UnknownOf(w.solved);
    c.defaultViscosity = !options.viscosity;
    c.viscosity = options.viscosity.value_or(DefaultViscosity(w.fluid));
    c.defaultKappa = !options.kappa;
    c.kappa = options.kappa.value_or(DefaultKappa);
    c.flowPerKgS = FlowPerKgS(w);

    standard::Case& k = c.input;
    k.compressible = w.fluid != Fluid::Liquid;
    k.pipe = double(w.D) * MetresPerInch;
    // Beta times the pipe diameter: 0.5 in a 4 inch pipe is a bore of 0.0508 m.
    k.bore = w.solved == Solved::Beta ? 0.0 : double(w.beta) * double(w.D) * MetresPerInch;
    k.deltaP = w.solved == Solved::DeltaP ? 0.0 : double(w.h) * PascalsPerInchWater;
    k.p1 = k.compressible ? double(w.P) * PascalsPerPsi : 0.0;
    k.density = double(w.density) * KgM3PerLbFt3;
    k.viscosity = c.viscosity * 1e-3;
    k.kappa = c.kappa;
    // A missing conversion leaves the flow at 0 rather than dividing by it.
    k.massFlow = w.solved == Solved::Flow || c.flowPerKgS <= 0 ? 0.0 : double(w.Q) / c.flowPerKgS;

    c.solution = standard::Solve(k, c.unknown);
    c.calculatedResult = CalculatedResult(w);
    // Without a solution isoResult and differencePct stay 0, while calculatedResult is set either
    // way. 102 against 100 gives a difference of 2 %.
    if (c.solution.solved()) {
        c.isoResult = StandardResult(c, w);
        c.differencePct = (c.calculatedResult - c.isoResult) / c.isoResult * 100.0;
    }
    return c;
}

}  // namespace borewise
