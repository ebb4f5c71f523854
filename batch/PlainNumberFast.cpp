// The fast path of WritePlainNumber, for the numbers of --method-sheet rows (26 a row).
//
// Needed by bench/batch_method_sheet.sh: with the rule alone (std::to_chars with a precision),
// borewise-batch --method-sheet --threads 1 writes 216,200 rows/s against 251,400 with this path
// (taskset -c 10, best of 3, 100,000 rows, the two binaries run in turn) and takes 1,280.9 M
// instructions against 1,004.7 M (callgrind, 20,000 rows of bench/batch_rows.py): 143
// instructions a number here (475,550 numbers), about 720 by the rule.
//
// For 10^-11 <= |value| < 10^22 the value is scaled by an exact power of ten to a 12-digit
// whole number: one rounding, off by at most 2^-14 below 10^12. Rounding that to the nearest
// whole number is correctly rounded unless its fraction lies within 10^-3 of one half; those,
// and every other value, go to the rule (PlainNumber.cpp).
//
// The whole number's digits are worked out eight at a time in one 64-bit word and written with
// stores of a fixed size (std::to_chars of the whole number and the rule's layout took 295
// instructions a number).

#include "batch/PlainNumber.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The digits of n < 10^8, eight with leading zeros, one a byte (0 to 9, not yet characters), the
// first in the lowest byte: n is split into two halves of four digits in the word's two 32-bit
// lanes, each of those into two pairs in 16-bit lanes, each pair into two digits in bytes, every
// lane at once. Dividing by 100 as × 10486 ÷ 2^20 is exact below 43,699 and by 10 as × 103 ÷ 2^10
// below 179; no lane's product reaches the next lane.
std::uint64_t EightDigits(std::uint32_t n)
{
    std::uint64_t lanes = (n / 10'000) | (std::uint64_t(n % 10'000) << 32);
    std::uint64_t high = ((lanes * 10486) >> 20) & 0x0000'007f'0000'007f;
    lanes = high | ((lanes - high * 100) << 16);
    high = ((lanes * 103) >> 10) & 0x000f'000f'000f'000f;
    return high | ((lanes - high * 10) << 8);
}

// 16 characters, the first in the lowest byte.
using Text16 = unsigned __int128;
// '0' in every byte of a word.
constexpr std::uint64_t Zeros = 0x3030'3030'3030'3030;

// The 12 digits of 10^11 <= n < 10^12 as characters, then four '0's; kept: how many remain
// without the trailing zeros (at least 1). The last eight digits' word holds their trailing zeros
// in its highest bytes, the first four's word (four leading zeros, then the digits) in its
// highest too.
struct TwelveDigits {
    Text16 text;
    int kept;
};
TwelveDigits DigitsOf(std::uint64_t n)
{
    const std::uint64_t first = EightDigits(std::uint32_t(n / 100'000'000));
    const std::uint64_t last = EightDigits(std::uint32_t(n % 100'000'000));
    const Text16 text = (Text16(first >> 32) | (Text16(last) << 32)) + ((Text16(Zeros) << 64) | Zeros);
    const int trailingZeros = last != 0 ? std::countl_zero(last) / 8 : 8 + std::countl_zero(first) / 8;
    return {text, SignificantDigits - trailingZeros};
}

// Writes the 16 characters at `at`: one store, with no reading back of what was just written.
void Store(char* at, Text16 text)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &text, sizeof text);
    } else {
        for (std::size_t i = 0; i < sizeof text; ++i)
            at[i] = char(text >> (8 * i));
    }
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
    // Below 10^13: exact. Through the signed conversion, one instruction (the unsigned one takes
    // a comparison and a branch besides).
    const auto whole = std::uint64_t(std::int64_t(scaled));
    const double fraction = scaled - double(whole);
    const std::uint64_t n = whole + (fraction > 0.5 ? 1 : 0);
    if (std::fabs(fraction - 0.5) < TieMargin || whole < DigitsLimit / 10 || n >= DigitsLimit)
        return WritePlainNumberByRule(at, value);
    const TwelveDigits digits = DigitsOf(n);
    if (value < 0)
        *at++ = '-';
    // Every write below is of a fixed size, which the compiler makes a few stores; the characters
    // past the end of the number are overwritten by the next cell or ignored. The furthest write
    // ends 29 characters on (with a sign), well inside MaxPlainNumber.
    if (exponent < 0) {  // 0.000ddd: "0." and up to 10 zeros, then the digits
        std::memcpy(at, "0.0000000000", 12);
        at += 1 - exponent;
        Store(at, digits.text);
        return at + digits.kept;
    }
    const int wholeDigits = exponent + 1;  // from 1 to 22 before the point
    // The digits, then zeros up to the point.
    if (digits.kept <= wholeDigits) {
        std::memset(at, '0', 22);
        Store(at, digits.text);
        return at + wholeDigits;
    }
    // The digits with the point among them: those after it written again one place on.
    Store(at, digits.text);
    Store(at + wholeDigits + 1, digits.text >> (8 * wholeDigits));
    at[wholeDigits] = '.';
    return at + digits.kept + 1;
}

}  // namespace borewise::batch
