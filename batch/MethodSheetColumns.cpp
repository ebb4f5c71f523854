#include "batch/MethodSheetColumns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string_view>

namespace borewise::batch {

namespace {

std::atomic<bool> methodSheetColumns{false};

// Numbers are written with this many significant digits; DigitsLimit is one more digit.
constexpr int SignificantDigits = 12;
constexpr long long DigitsLimit = 1'000'000'000'000;

// 10^n, exact up to 10^22.
double TenTo(int n)
{
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n < int(std::size(Powers)) ? Powers[n] : std::pow(10.0, n);
}


}  // namespace

void SetMethodSheetColumns(bool on) { methodSheetColumns = on; }
bool MethodSheetColumns() { return methodSheetColumns; }

void AppendPlainNumber(std::string& out, double value)
{
    if (!std::isfinite(value))
        return;
    if (value == 0) {
        out += '0';
        return;
    }
    // The 12 significant digits as a whole number, written with the integer writer and the point
    // put in: fast (a row writes 17 of these) and the same in any locale.
    const double magnitude = std::fabs(value);
    int decimals = SignificantDigits - 1 - int(std::floor(std::log10(magnitude)));
    const double scale = TenTo(std::abs(decimals));
    long long digits = std::llround(decimals >= 0 ? magnitude * scale : magnitude / scale);
    if (digits >= DigitsLimit) {  // rounded up to one digit more: 9.99…95 to 10.0…0
        digits /= 10;
        --decimals;
    }
    std::array<char, 24> digitBuffer;
    const auto [end, error] = std::to_chars(digitBuffer.data(), digitBuffer.data() + digitBuffer.size(), digits);
    if (error != std::errc())
        return;
    const char* const text = digitBuffer.data();
    const int count = int(end - text);
    if (decimals <= 0) {
        if (value < 0)
            out += '-';
        out.append(text, std::size_t(count));
        out.append(std::size_t(-decimals), '0');
        return;
    }
    // Trailing zeros of the decimals are left out; the number stays the same.
    int kept = count, shown = decimals;
    while (shown > 0 && text[kept - 1] == '0') {
        --kept;
        --shown;
    }
    if (value < 0)
        out += '-';
    if (shown >= kept) {
        out += "0.";
        out.append(std::size_t(shown - kept), '0');
        out.append(text, std::size_t(kept));
        return;
    }
    // The whole part, the point and the decimals, at most 13 characters, appended in one piece.
    std::array<char, 24> cell;
    char* at = std::copy(text, text + kept - shown, cell.data());
    if (shown > 0) {
        *at++ = '.';
        at = std::copy(text + kept - shown, text + kept, at);
    }
    out.append(cell.data(), std::size_t(at - cell.data()));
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
    line.reserve(line.size() + 400);  // room for the 20 cells at once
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
