/*
 * Writes the extra cells that set the calculator's workings beside a solution by the standard for
 * the same case. AppendMethodSheetCells runs the comparison and appends number cells, a limits
 * cell, more number cells and two source words, each after its own comma. When no comparison is
 * available, the same number of empty cells is written, so that the columns stay aligned.
 */
#include "batch/MethodSheetColumns.h"

#include "batch/PlainNumber.h"

#include <array>
#include <atomic>

namespace borewise::batch {

namespace {

// Atomic because rows can be sized on several threads, each reading the switch.
std::atomic<bool> methodSheetColumns{false};

}  // namespace

void SetMethodSheetColumns(bool on) { methodSheetColumns = on; }
bool MethodSheetColumns() { return methodSheetColumns; }

void AppendEmptyMethodSheetCells(std::string& line) { line.append(std::size_t(MethodSheetColumnCount), ','); }

// The calls below give 19 + 1 + 7 + 2 = 29 cells. Adding or removing one means changing
// MethodSheetColumnCount with it, since the empty form and the buffer size depend on that count.
void AppendMethodSheetCells(std::string& line, const CalculatorState& state, const ComparisonOptions& options)
{
    const Comparison c = CompareWithStandard(state, options);
    if (!c.available) {
        AppendEmptyMethodSheetCells(line);
        return;
    }
    const Workings& w = state.workings;
    const standard::Solution& s = c.solution;
    // Without a solution the figures fall back to the comparison's input, where the quantity being
    // solved for has no value to show.
    const standard::Case& k = s.solved() ? s.figures : c.input;
    const bool solved = s.solved();
    // The number cells are written into one buffer, with room for the longest of each, and
    // appended to the line at once: 19 before the limits, 7 after them.
    std::array<char, (MethodSheetColumnCount - 1) * (MaxPlainNumber + 1)> cells;
    char* at = cells.data();
    // A hidden value still writes its comma, which keeps later cells in their columns.
    const auto number = [&at](double value, bool shown = true) {
        *at++ = ',';
        if (shown)
            at = WritePlainNumber(at, value);
    };
    // If the bore is the unknown and no solution was found, both bore cells stay empty while
    // deltaP and massFlow are still written from the input.
    const auto known = [&](standard::Unknown u) { return solved || c.unknown != u; };
    number(w.K);
    number(w.Y);
    number(w.density);
    number(double(w.iterations));  // at most 10 digits: written as the whole number it is
    number(c.pipe20 * 1000.0);
    number(c.bore20 * 1000.0, known(standard::Unknown::Bore));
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
    line.append(cells.data(), std::size_t(at - cells.data()));
    // Limit and failure texts are ASCII without commas or quotes: no quoting needed.
    line += ',';
    if (!solved)
        line += (QStringLiteral("no solution: ") + standard::FailureText(s.failure)).toStdString();
    else if (!s.AllLimitsMet())  // UnmetLimits() is "" otherwise
        line += s.UnmetLimits().toStdString();
    // The buffer is reused from its start, which is possible because the first 19 cells have
    // already been copied into the line.
    at = cells.data();
    number(c.flowDifferencePct.value_or(0), solved && c.flowDifferencePct);
    // The uncertainty is shown only together with the difference it belongs to. The value_or(0) is
    // needed because the argument is evaluated even when the cell stays empty.
    number(c.flowUncertaintyPct.value_or(0), solved && c.flowDifferencePct && c.flowUncertaintyPct);
    number(c.pressureLoss, solved);
    number(k.pipe * 1000.0);
    number(k.bore * 1000.0, known(standard::Unknown::Bore));
    number(c.steam ? c.steam->temperature : 0.0, c.steam && c.steam->known);
    number(c.steam ? c.steam->saturatedDensity.value_or(0) : 0.0, c.steam && c.steam->saturatedDensity);
    line.append(cells.data(), std::size_t(at - cells.data()));
    line += ',';
    line += FigureSourceWord(c.viscositySource);
    line += ',';
    if (k.compressible)
        line += FigureSourceWord(c.kappaSource);
}

}  // namespace borewise::batch
