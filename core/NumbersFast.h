#pragma once
// The fast paths of the number services (core/Numbers.h), beside the rule they must equal:
// QLocale's own reading and writing, which core/Numbers.cpp uses for every locale these paths do
// not take. For the common locales (ASCII digits, one-character symbols, groups of three) the
// symbols are read from QLocale once (LocaleSymbols) and the text is converted here with
// std::from_chars and std::to_chars, which follow no C locale. TestNumbers
// (parserMatchesQLocale*, formatterMatchesQLocale*) and fuzz_numbers hold the results equal to
// QLocale::toFloat, toDouble and toString(v, 'f', n) in a point and a comma locale.
//
// Needed by borewise_bench (one recalculation, en_US, best of 3) and borewise-batch (callgrind,
// --threads 1, 20,000 rows of bench/batch_rows.py), measured when they were put in files of their own:
//   - all of them: a liquid flow rate recalculated in 210 ns against 2,450 ns through QLocale
//     (steam 277 against 3,367, gas 282 against 3,111); the batch tool 838 M instructions
//     against 2,857 M;
//   - ReadPlainDecimal (a plain decimal read in one pass): 210 ns against 317 ns without it;
//     838 M instructions against 982 M;
//   - ExactFixed (fixed decimals from the exact binary value): 210 ns against 294 ns without it,
//     writing through std::to_chars instead; 838 M instructions against 891 M.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace borewise::detail {

// What the fast paths read of a locale, taken once per locale (core/Numbers.cpp keeps it).
struct LocaleSymbols {
    QLocale from;    // the locale asked for
    QLocale locale;  // the one whose conventions the services follow: NumberConvention(from)
    bool fast = false;
    bool comma = false;
    bool checkGroups = false;  // the number options accept group separators when reading
    bool omitGroups = false;   // the number options omit them when writing
    QChar decimal, group, minus, plus, exponent;
};

// The longest text the fast path reads; longer ones go through QLocale.
constexpr qsizetype FastTextLength = 400;

// mantissa × 10^power, negated when `negative`, when that is one correctly rounded operation:
// up to 2^53 and with a power of ten up to 10^22 both the integer and the power are exact
// doubles, so one multiplication or division rounds as std::from_chars does.
inline bool ScaleExactly(std::uint64_t mantissa, int power, bool negative, double& value)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissa > (std::uint64_t(1) << 53) || power < -22 || power > 22)
        return false;
    double d = double(mantissa);
    d = power >= 0 ? d * powers[power] : d / powers[-power];
    value = negative ? -d : d;
    return true;
}

// Most texts are plain decimals: a sign, digits, at most one decimal separator and digits. This
// reads them in one pass, classifying each character as ToCForm does and converting as
// ParseCForm does. It returns nothing for anything else, and for a value that needs
// std::from_chars; the caller then takes the general path, which gives the verdict. The value is
// 0 exactly when every digit is 0.
[[gnu::always_inline]] inline std::optional<double> ReadPlainDecimal(const LocaleSymbols& sym, QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    const auto isDigit = [](char16_t u) { return u >= u'0' && u <= u'9'; };
    bool negative = false;
    if (!isDigit(*c)) {  // as most texts begin; no sign is a digit
        if (*c == sym.plus || *c == u'+') {
            ++c;
        } else if (*c == sym.minus || *c == u'-' || *c == u'\u2212') {
            negative = true;
            ++c;
        }
    }
    // Up to 19 digits fit the integer; leading zeros add nothing to it.
    std::uint64_t mantissa = 0;
    const auto readDigits = [&] {
        const char16_t* const from = c;
        for (; c != end && isDigit(*c); ++c)
            mantissa = mantissa * 10 + std::uint64_t(*c - u'0');
        return int(c - from);
    };
    const int whole = readDigits();
    int decimals = 0;
    if (c != end && *c == sym.decimal) {
        ++c;
        decimals = readDigits();
    }
    const int digits = whole + decimals;
    double value;
    if (c != end || digits == 0 || digits > 19 || !ScaleExactly(mantissa, -decimals, negative, value))
        return std::nullopt;
    return value;
}

// Any text of at most FastTextLength characters in a fast locale: the value and whether the
// mantissa had a non-zero digit; false for a text QLocale refuses.
bool ReadGeneral(const LocaleSymbols& sym, QStringView text, double& value, bool& nonZeroDigit);

// QLocale::toFloat's rules for a double that is to become a single.
bool FitsSingle(double d, bool nonZeroDigit, float& value);

// QLocale::toString(value, 'f', decimals) for a finite value, grouped when `group` is set and
// the locale groups.
QString FormatFixedFast(const LocaleSymbols& sym, double value, int decimals, bool group);

}  // namespace borewise::detail
