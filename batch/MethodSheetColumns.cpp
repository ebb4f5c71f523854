#include "batch/MethodSheetColumns.h"

#include <atomic>
#include <cmath>

namespace borewise::batch {

namespace {

std::atomic<bool> methodSheetColumns{false};

constexpr int SignificantDigits = 12;

}  // namespace

void SetMethodSheetColumns(bool on) { methodSheetColumns = on; }
bool MethodSheetColumns() { return methodSheetColumns; }

QString PlainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, SignificantDigits - 1 - exponent);
    QString text = QString::number(value, 'f', decimals);  // C locale: a point, no grouping
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

QStringList MethodSheetCells(const CalculatorState& state, const ComparisonOptions& options)
{
    QStringList cells;
    const Comparison c = CompareWithStandard(state, options);
    if (!c.available) {
        for (int i = 0; i < MethodSheetColumnCount; ++i)
            cells << QString();
        return cells;
    }
    const Workings& w = state.workings;
    const standard::Solution& s = c.solution;
    const standard::Case& k = s.solved() ? s.figures : c.input;
    const bool compressible = k.compressible;
    const bool solved = s.solved();
    const auto known = [&](standard::Unknown u, double value) {
        return solved || c.unknown != u ? PlainNumber(value) : QString();
    };
    const auto ifSolved = [&](double value) { return solved ? PlainNumber(value) : QString(); };
    cells << PlainNumber(w.K) << PlainNumber(w.Y) << PlainNumber(w.density) << QString::number(w.iterations)
          << PlainNumber(k.pipe * 1000.0) << known(standard::Unknown::Bore, k.bore * 1000.0)
          << known(standard::Unknown::DeltaP, k.deltaP) << (compressible ? PlainNumber(k.p1) : QString())
          << PlainNumber(k.density) << PlainNumber(c.viscosity) << (compressible ? PlainNumber(c.kappa) : QString())
          << ifSolved(s.reynolds) << ifSolved(s.c) << ifSolved(s.epsilon)
          << known(standard::Unknown::MassFlow, k.massFlow) << ifSolved(c.isoResult) << ifSolved(c.differencePct)
          << (solved && s.cUncertainty ? PlainNumber(*s.cUncertainty) : QString())
          << ifSolved(s.epsilonUncertainty)
          << (solved ? s.UnmetLimits() : QStringLiteral("no solution: ") + standard::FailureText(s.failure));
    return cells;
}

}  // namespace borewise::batch
