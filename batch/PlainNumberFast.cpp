// The fast path of WritePlainNumber, for the numbers of --method-sheet rows (19 a row).
//
// Needed by bench/batch_method_sheet.sh: with the rule alone, borewise-batch --method-sheet
// --threads 1 wrote 219,800 rows/s against 243,200 with this path (best of 3, 100,000 rows), and
// took 14 % more instructions (callgrind, 20,000 rows). A number takes 29 ns here, 54 ns by the
// rule (std::to_chars with a precision).
//
// For 10^-11 <= |value| < 10^22 the value is scaled by an exact power of ten to a 12-digit
// whole number: one rounding, off by at most 2^-14 below 10^12. Rounding that to the nearest
// whole number is correctly rounded unless its fraction lies within 10^-3 of one half; those,
// and every other value, go to the rule (PlainNumber.cpp).

#include "batch/PlainNumber.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace borewise::batch {

namespace {

// 10^n for n from -22 to 22, each the double nearest to it (exact from 10^0 up).
constexpr int LowestPower = -22;
constexpr double PowersOfTen[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                                  1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
                                  1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
double TenTo(int n) { return PowersOfTen[n - LowestPower]; }

constexpr double Lowest = 1e-11, Highest = 1e22;
constexpr int SignificantDigits = 12;
constexpr std::uint64_t DigitsLimit = 1'000'000'000'000;  // 10^12: one digit too many
// How near one half the scaled value's fraction may come before the rule decides.
constexpr double TieMargin = 1e-3;

// The n with 10^n <= magnitude < 10^(n+1), for Lowest <= magnitude < Highest: the binary exponent
// times log10(2), as 78913 / 2^18 (its floor exact for binary exponents within 1,600 of zero),
// gives n or n - 1, and one comparison decides. Next to a power of ten it may be one off, as the
// powers are rounded: the digits are then not 12 and the rule decides.
int DecimalExponent(double magnitude)
{
    const int binaryExponent = int((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    const int n = (binaryExponent * 78913) >> 18;
    return magnitude >= TenTo(n + 1) ? n + 1 : n;
}

}  // namespace

char* WritePlainNumber(char* at, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= Lowest && magnitude < Highest))  // also zero and not a number
        return WritePlainNumberByRule(at, value);
    const int exponent = DecimalExponent(magnitude);
    const int decimals = SignificantDigits - 1 - exponent;  // from -10 to 22
    const double scaled = decimals >= 0 ? magnitude * TenTo(decimals) : magnitude / TenTo(-decimals);
    const auto whole = std::uint64_t(scaled);  // below 10^13: exact
    const double fraction = scaled - double(whole);
    const std::uint64_t digits = whole + (fraction > 0.5 ? 1 : 0);
    if (std::fabs(fraction - 0.5) < TieMargin || whole < DigitsLimit / 10 || digits >= DigitsLimit)
        return WritePlainNumberByRule(at, value);
    std::array<char, SignificantDigits> text;
    std::to_chars(text.begin(), text.end(), digits);
    return detail::LayOutPlainNumber(at, value < 0, text.data(), exponent);
}

}  // namespace borewise::batch
