#include "batch/MethodSheetColumns.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>

namespace borewise::batch {

namespace {

std::atomic<bool> methodSheetColumns{false};


}  // namespace

void SetMethodSheetColumns(bool on) { methodSheetColumns = on; }
bool MethodSheetColumns() { return methodSheetColumns; }

void AppendPlainNumber(std::string& out, double value)
{
    if (!std::isfinite(value))
        return;
    // The shortest fixed notation that reads back as the same double: every digit the value
    // has, in any locale, and fast (a row writes 17 of these).
    std::array<char, 400> buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error == std::errc())
        out.append(buffer.data(), end);
}

QString PlainNumber(double value)
{
    std::string text;
    AppendPlainNumber(text, value);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void AppendEmptyMethodSheetCells(std::string& line) { line.append(std::size_t(MethodSheetColumnCount), ','); }

void AppendMethodSheetCells(std::string& line, const CalculatorState& state, const ComparisonOptions& options)
{
    const Comparison c = CompareWithStandard(state, options);
    if (!c.available) {
        AppendEmptyMethodSheetCells(line);
        return;
    }
    const Workings& w = state.workings;
    const standard::Solution& s = c.solution;
    const standard::Case& k = s.solved() ? s.figures : c.input;
    const bool solved = s.solved();
    const auto number = [&](double value, bool shown = true) {
        line += ',';
        if (shown)
            AppendPlainNumber(line, value);
    };
    const auto known = [&](standard::Unknown u) { return solved || c.unknown != u; };
    number(w.K);
    number(w.Y);
    number(w.density);
    line += ',';
    line += std::to_string(w.iterations);
    number(k.pipe * 1000.0);
    number(k.bore * 1000.0, known(standard::Unknown::Bore));
    number(k.deltaP, known(standard::Unknown::DeltaP));
    number(k.p1, k.compressible);
    number(k.density);
    number(c.viscosity);
    number(c.kappa, k.compressible);
    number(s.reynolds, solved);
    number(s.c, solved);
    number(s.epsilon, solved);
    number(k.massFlow, known(standard::Unknown::MassFlow));
    number(c.isoResult, solved);
    number(c.differencePct, solved);
    number(s.cUncertainty.value_or(0), solved && s.cUncertainty);
    number(s.epsilonUncertainty, solved);
    // Limit and failure texts are ASCII without commas or quotes: no quoting needed.
    line += ',';
    line += (solved ? s.UnmetLimits() : QStringLiteral("no solution: ") + standard::FailureText(s.failure)).toStdString();
}

}  // namespace borewise::batch
