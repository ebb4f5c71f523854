#include "batch/MethodSheetColumns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>

namespace borewise::batch {

namespace {

std::atomic<bool> methodSheetColumns{false};

// Numbers are written with this many significant digits; DigitsLimit is one more digit.
constexpr int SignificantDigits = 12;
constexpr long long DigitsLimit = 1'000'000'000'000;
// The largest power of ten a double holds: smaller numbers are scaled up in two steps.
constexpr int MaxScale = 308;

// 10^n for n from -22 to 22, each the double nearest to it.
constexpr int LowestPower = -22;
constexpr double PowersOfTen[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
                                  1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                                  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
                                  1e22};

// 10^n for n >= 0, exact up to 10^22.
double TenTo(int n)
{
    return n <= 22 ? PowersOfTen[n - LowestPower] : std::pow(10.0, n);
}

// The n with 10^n <= magnitude < 10^(n+1), for a positive finite magnitude. Between 10^-22 and
// 10^22 the binary exponent times log10(2) gives n or n - 1, and one comparison decides. Right
// at a power of ten the answer may be one off either way, as the logarithm's may be; the digits
// come out the same, as such a number rounds to that power of ten at 12 digits either way.
int DecimalExponent(double magnitude)
{
    // log10(2) as 78913 / 2^18: for binary exponents within 1,600 of zero the product shifted
    // right (rounding toward minus infinity) is the floor of the exact one.
    constexpr int Log10Of2Scaled = 78913;
    constexpr int Log10Of2Shift = 18;
    if (magnitude >= PowersOfTen[0] && magnitude < PowersOfTen[std::size(PowersOfTen) - 1]) {
        // A normal number's binary exponent, read from its bits.
        const int binaryExponent = int((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
        const int n = (binaryExponent * Log10Of2Scaled) >> Log10Of2Shift;  // floor(e log10(2))
        return magnitude >= PowersOfTen[n + 1 - LowestPower] ? n + 1 : n;
    }
    return int(std::floor(std::log10(magnitude)));
}

// The decimal digits of 0 < value < 10^13 into the end of buffer, two at a time; returns where
// they begin.
char* WriteDigits(char* end, std::uint64_t value)
{
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char* at = end;
    while (value >= 100) {
        const auto pair = std::size_t(value % 100) * 2;  // unsigned: no sign fix-ups
        value /= 100;
        *--at = Pairs[pair + 1];
        *--at = Pairs[pair];
    }
    if (value >= 10) {
        *--at = Pairs[std::size_t(value) * 2 + 1];
        *--at = Pairs[std::size_t(value) * 2];
    } else {
        *--at = char('0' + value);
    }
    return at;
}

// The longest plain number: a sign, "0.", 323 zeros and 12 digits, for the smallest double.
constexpr std::size_t MaxPlainNumber = 338;

// Writes value as AppendPlainNumber does, at most MaxPlainNumber characters from at; returns the
// end of what it wrote.
char* WritePlainNumber(char* at, double value)
{
    if (!std::isfinite(value))
        return at;
    if (value == 0) {
        *at++ = '0';
        return at;
    }
    // The 12 significant digits as a whole number, written with the integer writer and the point
    // put in: fast (a row writes 17 of these) and the same in any locale.
    const double magnitude = std::fabs(value);
    int decimals = SignificantDigits - 1 - DecimalExponent(magnitude);
    double scaled;
    if (decimals > MaxScale)  // below 10^-297, where 10^decimals is beyond a double
        scaled = magnitude * TenTo(decimals - MaxScale) * TenTo(MaxScale);
    else if (decimals >= 0)
        scaled = magnitude * TenTo(decimals);
    else
        scaled = magnitude / TenTo(-decimals);
    // Rounded half away from zero, as llround does: scaled lies below 10^13, where adding a half
    // is exact, so the sum cut to a whole number is the rounded one.
    long long digits = (long long)(scaled + 0.5);
    if (digits >= DigitsLimit) {  // rounded up to one digit more: 9.99…95 to 10.0…0
        digits /= 10;
        --decimals;
    }
    std::array<char, 16> digitBuffer;
    const char* const end = digitBuffer.data() + digitBuffer.size();
    const char* const text = WriteDigits(digitBuffer.data() + digitBuffer.size(), std::uint64_t(digits));
    const int count = int(end - text);
    if (value < 0)
        *at++ = '-';
    if (decimals <= 0) {
        at = std::copy(text, end, at);
        return std::fill_n(at, -decimals, '0');
    }
    // Trailing zeros of the decimals are left out; the number stays the same.
    int kept = count, shown = decimals;
    while (shown > 0 && text[kept - 1] == '0') {
        --kept;
        --shown;
    }
    if (shown >= kept) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, shown - kept, '0');
        return std::copy(text, text + kept, at);
    }
    at = std::copy(text, text + kept - shown, at);
    if (shown > 0) {
        *at++ = '.';
        at = std::copy(text + kept - shown, text + kept, at);
    }
    return at;
}

}  // namespace

void SetMethodSheetColumns(bool on) { methodSheetColumns = on; }
bool MethodSheetColumns() { return methodSheetColumns; }

void AppendPlainNumber(std::string& out, double value)
{
    std::array<char, MaxPlainNumber> cell;
    out.append(cell.data(), std::size_t(WritePlainNumber(cell.data(), value) - cell.data()));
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
    // The 19 number cells are written into one buffer, with room for the longest of each, and
    // appended to the line at once.
    std::array<char, (MethodSheetColumnCount - 1) * (MaxPlainNumber + 1)> cells;
    char* at = cells.data();
    const auto number = [&at](double value, bool shown = true) {
        *at++ = ',';
        if (shown)
            at = WritePlainNumber(at, value);
    };
    const auto known = [&](standard::Unknown u) { return solved || c.unknown != u; };
    number(w.K);
    number(w.Y);
    number(w.density);
    number(double(w.iterations));  // at most 10 digits: written as the whole number it is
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
    line.append(cells.data(), std::size_t(at - cells.data()));
    // Limit and failure texts are ASCII without commas or quotes: no quoting needed.
    line += ',';
    line += (solved ? s.UnmetLimits() : QStringLiteral("no solution: ") + standard::FailureText(s.failure)).toStdString();
}

}  // namespace borewise::batch
