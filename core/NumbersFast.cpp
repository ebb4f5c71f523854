#include "core/NumbersFast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace borewise::detail {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// QChar::toLower without the call for ASCII, where it only maps A to Z.
QChar ToLower(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    return c.toLower();
}

// The C form of a text of at most FastTextLength characters.
struct CForm {
    char text[FastTextLength];
    std::size_t size = 0;
};

// Maps the locale's characters to the C form: digits, '.', 'e', signs; group separators are
// checked (1 to 3 digits before the first, exactly 3 between and after) and dropped, as
// QLocale does. Returns false for a text QLocale would refuse before the conversion.
bool ToCForm(const LocaleSymbols& sym, QStringView text, CForm& out)
{
    const bool checkGroups = sym.checkGroups;
    int digitsInGroup = 0;
    qsizetype decimalAt = -1, exponentAt = -1, lastGroupAt = -1, digitsStart = -1;
    const qsizetype length = text.size();
    qsizetype i = 0;
    for (; i < length; ++i) {
        const QChar in = text[i];
        char c = 0;
        if (in.unicode() >= '0' && in.unicode() <= '9')
            c = char(in.unicode());
        else if (in == sym.plus || in == u'+')
            c = '+';
        else if (in == sym.minus || in == u'-' || in == QChar(0x2212))
            c = '-';
        else if (in == sym.decimal)
            c = '.';
        else if (ToLower(in) == sym.exponent)
            c = 'e';
        else if (in == sym.group || ((sym.group == QChar(0xa0) || sym.group == QChar(0x202f)) && in == u' '))
            c = ',';
        else if (in.unicode() < 128 && std::isalpha(static_cast<unsigned char>(in.unicode())))
            c = char(std::tolower(static_cast<unsigned char>(in.unicode())));
        else
            break;

        if (c == '.') {
            if (decimalAt != -1 || exponentAt != -1)
                return false;
            decimalAt = i;
        } else if (c == 'e') {
            exponentAt = i;
        }
        if (checkGroups) {
            if (digitsStart == -1 && IsAsciiDigit(c)) {
                digitsStart = i;
                ++digitsInGroup;
            } else if (c == ',') {
                if (decimalAt != -1 || exponentAt != -1)
                    return false;
                if (lastGroupAt == -1) {
                    if (digitsStart == -1 || digitsInGroup < 1 || digitsInGroup >= 4)
                        return false;
                } else if (digitsInGroup != 3) {
                    return false;
                }
                lastGroupAt = i;
                digitsInGroup = 0;
                continue;
            } else if (c == '.' || i == exponentAt) {
                if (lastGroupAt != -1 && digitsInGroup != 3)
                    return false;
                lastGroupAt = -1;
            } else if (IsAsciiDigit(c)) {
                ++digitsInGroup;
            }
        }
        out.text[out.size++] = c;
    }
    if (checkGroups) {
        if (lastGroupAt + 1 == i)
            return false;
        if (lastGroupAt != -1 && digitsInGroup != 3)
            return false;
    }
    return i == length;
}

// Converts the C form: [sign] digits [. digits] [e [sign] digits], at least one mantissa digit.
// Returns false for anything else, including "inf" and "nan", and for a value that is not a
// finite single.
bool ParseCForm(const CForm& form, double& value, bool& nonZeroDigit)
{
    const char* const c = form.text;
    const std::size_t n = form.size;
    std::size_t i = 0;
    const bool negative = i < n && c[i] == '-';
    if (i < n && (c[i] == '+' || c[i] == '-'))
        ++i;
    // The digits as an integer while they fit, and the power of ten that scales it.
    std::uint64_t mantissa = 0;
    int significant = 0, scale = 0, exponent = 0;
    const auto addDigit = [&](char digit) {
        if (significant > 0 || digit != '0') {
            if (++significant <= 19)
                mantissa = mantissa * 10 + std::uint64_t(digit - '0');
        }
    };
    std::size_t digits = 0;
    nonZeroDigit = false;
    while (i < n && IsAsciiDigit(c[i])) {
        nonZeroDigit |= c[i] != '0';
        addDigit(c[i]);
        ++i, ++digits;
    }
    if (i < n && c[i] == '.') {
        ++i;
        while (i < n && IsAsciiDigit(c[i])) {
            nonZeroDigit |= c[i] != '0';
            addDigit(c[i]);
            ++i, ++digits, --scale;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && c[i] == 'e') {
        ++i;
        const bool negativeExponent = i < n && c[i] == '-';
        if (i < n && (c[i] == '+' || c[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < n && IsAsciiDigit(c[i])) {
            exponent = std::min(exponent * 10 + (c[i] - '0'), 100000);
            ++i, ++expDigits;
        }
        if (expDigits == 0)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    if (significant <= 19 && ScaleExactly(mantissa, exponent + scale, negative, value))
        return true;

    // std::from_chars takes no '+' and parses the rest exactly as the C form above.
    const char* first = c + (c[0] == '+' ? 1 : 0);
    double d = 0;
    const auto [end, err] = std::from_chars(first, c + n, d, std::chars_format::general);
    if (err == std::errc::result_out_of_range || end != c + n)
        return false;
    if (err != std::errc())
        return false;
    value = d;
    return true;
}

// The digits of a magnitude below 10^18 ÷ 10^decimals, decimals 0 to 8, scaled by 10^decimals
// and rounded with an exact half away from zero, from the exact binary value: the magnitude is
// m × 2^e, so magnitude × 10^decimals = (m × 5^decimals) × 2^(e + decimals) with m below 2^53,
// and the product fits 128 bits. Writes at least decimals + 1 digits (leading zeros) into
// `digits`; returns false outside that range.
bool ExactFixed(double magnitude, int decimals, char (&digits)[24], std::size_t& count)
{
    static constexpr std::uint64_t powersOf10[] = {1,      10,      100,      1000,      10000,
                                                   100000, 1000000, 10000000, 100000000};
    static constexpr std::uint64_t powersOf5[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};
    if (decimals < 0 || decimals > 8 || !(magnitude < 1e18 / double(powersOf10[decimals])))
        return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = int(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    const unsigned __int128 product = static_cast<unsigned __int128>(m) * powersOf5[decimals];
    const int shift = e + decimals;
    std::uint64_t scaled;
    if (shift >= 0) {
        scaled = std::uint64_t(product << shift);
    } else if (-shift >= 100) {
        scaled = 0;  // the product is below 2^72, far below half a unit of the last decimal
    } else {
        const unsigned __int128 whole = product >> -shift;
        const unsigned __int128 rest = product - (whole << -shift);
        scaled = std::uint64_t(whole) + (rest >= (static_cast<unsigned __int128>(1) << (-shift - 1)) ? 1 : 0);
    }
    // Integer digits with std::to_chars, which follows no locale, behind the leading zeros.
    char written[20];
    const std::size_t length = std::size_t(std::to_chars(written, written + sizeof written, scaled).ptr - written);
    const std::size_t zeros = length > std::size_t(decimals) ? 0 : std::size_t(decimals) + 1 - length;
    std::fill_n(digits, zeros, '0');
    std::copy_n(written, length, digits + zeros);
    count = zeros + length;
    return true;
}

// Sign, integer digits with a group separator before every third from the right, decimal
// separator and decimals, written into a text of the final length.
QString Assemble(const LocaleSymbols& sym, bool negative, std::string_view intPart, std::string_view frac,
                 bool grouped)
{
    const qsizetype n = qsizetype(intPart.size());
    const qsizetype length =
        (negative ? 1 : 0) + n + (grouped ? (n - 1) / 3 : 0) + (frac.empty() ? 0 : 1 + qsizetype(frac.size()));
    QString out(length, Qt::Uninitialized);
    QChar* at = out.data();
    if (negative)
        *at++ = sym.minus;
    for (qsizetype k = 0; k < n; ++k) {
        if (grouped && k > 0 && (n - k) % 3 == 0)
            *at++ = sym.group;
        *at++ = QLatin1Char(intPart[std::size_t(k)]);
    }
    if (!frac.empty()) {
        *at++ = sym.decimal;
        for (const char digit : frac)
            *at++ = QLatin1Char(digit);
    }
    return out;
}

}  // namespace

bool FitsSingle(double d, bool nonZeroDigit, float& value)
{
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return false;
    const float f = static_cast<float>(d);
    if (nonZeroDigit && f == 0)
        return false;  // underflow: QLocale refuses a non-zero number that becomes 0
    value = f;
    return true;
}

// Kept out of line: its buffer would burden every call of the plain path.
[[gnu::noinline]] bool ReadGeneral(const LocaleSymbols& sym, QStringView text, double& value, bool& nonZeroDigit)
{
    CForm c;
    return ToCForm(sym, text, c) && ParseCForm(c, value, nonZeroDigit);
}

QString FormatFixedFast(const LocaleSymbols& sym, double value, int decimals, bool group)
{
    const double magnitude = std::fabs(value);
    const bool grouped = group && !sym.omitGroups;
    char exact[24];
    std::size_t count;
    if (ExactFixed(magnitude, decimals, exact, count)) {
        const std::string_view digits(exact, count);
        return Assemble(sym, value < 0, digits.substr(0, count - std::size_t(decimals)),
                        digits.substr(count - std::size_t(decimals)), grouped);
    }

    // Enough digits beyond the last kept one that a double is never mistaken for an exact half.
    std::array<char, 400> buf;
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, decimals + 30);
    if (res.ec != std::errc())
        return sym.locale.toString(value, 'f', decimals);
    const std::string digits(buf.data(), res.ptr);
    const std::size_t point = digits.find('.');
    std::string intPart = digits.substr(0, point);
    std::string frac = digits.substr(point + 1, decimals);
    const bool roundUp = digits[point + 1 + decimals] >= '5';
    if (roundUp) {
        std::string all = intPart + frac;
        int k = int(all.size()) - 1;
        while (k >= 0 && all[k] == '9')
            all[k--] = '0';
        if (k < 0)
            all.insert(all.begin(), '1');
        else
            ++all[k];
        intPart = all.substr(0, all.size() - decimals);
        frac = all.substr(all.size() - decimals);
    }
    return Assemble(sym, value < 0, intPart, frac, grouped);
}

}  // namespace borewise::detail
