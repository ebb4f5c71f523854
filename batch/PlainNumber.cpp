/*
 * Turns a double into plain decimal text: std::to_chars gives the rounded digits and an exponent,
 * and LayOutPlainNumber sets the point and zeros around them. AppendPlainNumber and PlainNumber go
 * through WritePlainNumber, which comes back to WritePlainNumberByRule for values its fast path
 * leaves.
 */
#include "batch/PlainNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace borewise::batch {

namespace {
constexpr int SignificantDigits = 12;
}

char* detail::LayOutPlainNumber(char* at, bool negative, const char* digits, int exponent)
{
    if (negative)
        *at++ = '-';
    // Trailing zeros of the decimals are left out; the number stays the same.
    int kept = SignificantDigits;
    while (kept > 1 && digits[kept - 1] == '0')
        --kept;
    if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        // 1.5 × 10^-3 gets two zeros here and becomes 0.0015.
        at = std::fill_n(at, -exponent - 1, '0');
        return std::copy(digits, digits + kept, at);
    }
    const int whole = exponent + 1;  // digits before the point
    // Digits 15 with exponent 3 need four places: the zeros dropped above are put back, giving
    // 1500 without a point.
    if (kept <= whole) {
        at = std::copy(digits, digits + kept, at);
        return std::fill_n(at, whole - kept, '0');
    }
    at = std::copy(digits, digits + whole, at);
    *at++ = '.';
    return std::copy(digits + whole, digits + kept, at);
}

char* WritePlainNumberByRule(char* at, double value)
{
    if (!std::isfinite(value))
        return at;
    // Negative zero is caught here too and gets no sign.
    if (value == 0) {
        *at++ = '0';
        return at;
    }
    // "d.ddddddddddde±xx": the 12 digits correctly rounded, and the exponent.
    std::array<char, 32> text;
    const char* const end =
        std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, SignificantDigits - 1).ptr;
    const bool negative = text[0] == '-';
    const char* const mantissa = text.data() + (negative ? 1 : 0);
    std::array<char, SignificantDigits> digits;
    digits[0] = mantissa[0];
    std::memcpy(digits.data() + 1, mantissa + 2, SignificantDigits - 1);
    // One digit, the point, 11 digits and the 'e' take 14 characters.
    const char* const sign = mantissa + SignificantDigits + 2;  // after the 'e'
    int exponent = 0;
    // std::from_chars accepts no plus sign, so reading starts after the sign, which is applied
    // below.
    std::from_chars(sign + 1, end, exponent);
    return detail::LayOutPlainNumber(at, negative, digits.data(), *sign == '-' ? -exponent : exponent);
}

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

}  // namespace borewise::batch
