#include "core/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace borewise {

namespace {

// QLocale's own conversions cost microseconds each on this platform, and a recalculation makes
// a dozen of them. For the common locales (ASCII digits, one-character symbols, groups of
// three) the symbols are read from QLocale and the text is converted here with std::from_chars
// and std::to_chars, which follow no C locale; the result is that of QLocale::toFloat and
// QLocale::toString (the tests compare the two). Other locales go through QLocale itself.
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

QString FormatFixedFast(const LocaleSymbols& sym, double value, int decimals, bool group);

LocaleSymbols Snapshot(const QLocale& from)
{
    LocaleSymbols sym;
    sym.from = from;
    sym.locale = NumberConvention(from);
    const QLocale& locale = sym.locale;
    sym.comma = locale.toString(3.14).contains(u',');
    const QString decimal = locale.decimalPoint(), group = locale.groupSeparator(),
                  minus = locale.negativeSign(), plus = locale.positiveSign(), exponent = locale.exponential();
    const bool single = decimal.size() == 1 && group.size() == 1 && minus.size() == 1 && plus.size() == 1
                        && exponent.size() == 1 && locale.zeroDigit() == QStringLiteral("0");
    // The reader tests for a digit before the symbols, which is the same only while no symbol is one.
    const auto isDigit = [](const QString& symbol) {
        return symbol.size() == 1 && symbol.front() >= u'0' && symbol.front() <= u'9';
    };
    const bool digitSymbol = isDigit(decimal) || isDigit(group) || isDigit(minus) || isDigit(plus)
                             || isDigit(exponent.toLower());
    // The readers test for a sign before the decimal separator, the same only while it is none.
    const bool signDecimal = decimal == plus || decimal == minus || decimal == u"+" || decimal == u"-"
                             || decimal == u"\u2212";
    const bool plainOptions = locale.numberOptions() == QLocale::NumberOptions(QLocale::DefaultNumberOptions)
                              || locale.numberOptions() == QLocale::NumberOptions(QLocale::OmitGroupSeparator);
    if (!single || !plainOptions || decimal == group || digitSymbol || signDecimal)
        return sym;
    sym.checkGroups = !(locale.numberOptions() & QLocale::RejectGroupSeparator);
    sym.omitGroups = bool(locale.numberOptions() & QLocale::OmitGroupSeparator);
    sym.decimal = decimal.front();
    sym.group = group.front();
    sym.minus = minus.front();
    sym.plus = plus.front();
    sym.exponent = exponent.front().toLower();
    // Grouping in threes, including the first group, is what the fast path writes and reads.
    sym.fast = true;
    for (double probe : {1234567.891, -12345.5, 0.125, 999.995}) {
        if (FormatFixedFast(sym, probe, 2, true) != locale.toString(probe, 'f', 2)) {
            sym.fast = false;
            break;
        }
    }
    return sym;
}

// The symbols of a locale pinned to this thread by ThreadLocale, if any.
thread_local const LocaleSymbols* pinned = nullptr;

// The symbols of the default locale as it is now, taken again when it changed.
[[gnu::noinline]] const LocaleSymbols& DefaultSymbols()
{
    thread_local LocaleSymbols cached = Snapshot(QLocale());
    const QLocale now;
    if (!(now == cached.from))
        cached = Snapshot(now);
    return cached;
}

// Most conversions run under a pinned locale; that test stays inline.
inline const LocaleSymbols& Current() { return pinned ? *pinned : DefaultSymbols(); }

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

// QLocale::toFloat's rules for a double that is to become a single.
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

// Any text of at most FastTextLength characters in a fast locale. Kept out of line: its buffer
// would burden every call of the plain path.
[[gnu::noinline]] bool ReadGeneral(const LocaleSymbols& sym, QStringView text, double& value, bool& nonZeroDigit)
{
    CForm c;
    return ToCForm(sym, text, c) && ParseCForm(c, value, nonZeroDigit);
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

// Converts the locale's text to a double; `nonZeroDigit` tells whether the mantissa had one.
bool ReadDoubleImpl(QStringView text, double& value, bool& nonZeroDigit, bool& viaQt)
{
    value = 0;
    nonZeroDigit = false;
    viaQt = false;
    const LocaleSymbols& sym = Current();
    // Trimming is a call into Qt; most texts have no blank at either end.
    const bool blankEnd = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const QStringView trimmed = blankEnd ? text.trimmed() : text;
    if (trimmed.isEmpty())
        return false;
    if (sym.fast && trimmed.size() <= FastTextLength) {
        if (const std::optional<double> plain = ReadPlainDecimal(sym, trimmed)) {
            value = *plain;
            nonZeroDigit = value != 0;
            return true;
        }
        value = 0;
        return ReadGeneral(sym, trimmed, value, nonZeroDigit);
    }
    viaQt = true;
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

int DecimalsFine(float v)
{
    if (v >= 1000.0f) return 0;
    if (v >= 100.0f) return 1;
    if (v >= 10.0f) return 2;
    if (v >= 1.0f) return 3;
    if (v >= 0.1f) return 4;
    if (v >= 0.01f) return 5;
    if (v == 0.0f) return 1;
    return 6;
}

}  // namespace

QLocale NumberConvention(const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    if (decimal == u"." || decimal == u",")
        return locale;
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::DefaultNumberOptions);  // "1,234.5": grouped, as in English
    return point;
}

bool UsesDecimalComma() { return Current().comma; }

QString& LocalizeDecimal(QString& text)
{
    if (UsesDecimalComma()) {
        const qsizetype at = text.indexOf(u'.');
        if (at >= 0)
            text[at] = u',';
    }
    return text;
}

QString Localized(QString text)
{
    LocalizeDecimal(text);
    return text;
}

namespace {

// ReadSingle for any text: blanks around it, groups, an exponent, a locale QLocale reads.
[[gnu::noinline]] bool ReadSingleAnyForm(QStringView text, float& value)
{
    value = 0;
    double d;
    bool nonZeroDigit, viaQt;
    if (!ReadDoubleImpl(text, d, nonZeroDigit, viaQt))
        return false;
    if (viaQt) {
        bool ok = false;
        const float f = Current().locale.toFloat(text, &ok);
        if (!ok || !std::isfinite(f))
            return false;
        value = f;
        return true;
    }
    return FitsSingle(d, nonZeroDigit, value);
}

}  // namespace

bool ReadSingle(QStringView text, float& value)
{
    // A plain decimal is read here without the calls and checks the other forms need. Its value
    // is at most 2^53 and, unless 0, at least 10^-22: always a finite single, 0 only when the
    // text is.
    const LocaleSymbols& sym = Current();
    if (sym.fast) {
        if (const std::optional<double> plain = ReadPlainDecimal(sym, text)) {
            value = static_cast<float>(*plain);
            return true;
        }
    }
    return ReadSingleAnyForm(text, value);
}

bool ReadDouble(QStringView text, double& value)
{
    bool nonZeroDigit, viaQt;
    if (!ReadDoubleImpl(text, value, nonZeroDigit, viaQt))
        return false;
    if (viaQt) {
        bool ok = false;
        value = Current().locale.toDouble(text, &ok);
        if (!ok || !std::isfinite(value)) {
            value = 0;
            return false;
        }
    }
    return true;
}

double ToDouble(QStringView text)
{
    double value;
    ReadDouble(text, value);
    return value;
}

bool IsNumeric(QStringView text)
{
    float ignored;
    return ReadSingle(text, ignored);
}

float ToSingle(QStringView text)
{
    float value;
    ReadSingle(text, value);
    return value;
}

QString FormatFixed(double value, int decimals, bool group)
{
    const LocaleSymbols& sym = Current();
    if (sym.fast && std::isfinite(value))
        return FormatFixedFast(sym, value, decimals, group);
    QLocale locale = sym.locale;
    if (!group)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString FormatFactor(float value) { return Current().locale.toString(double(value), 'g', 7); }

const QLocale& NumberLocale() { return Current().locale; }

ThreadLocale::ThreadLocale(const QLocale& locale) : previous_(pinned)
{
    symbols_ = new LocaleSymbols(Snapshot(locale));
    pinned = static_cast<const LocaleSymbols*>(symbols_);
}

ThreadLocale::~ThreadLocale()
{
    pinned = static_cast<const LocaleSymbols*>(previous_);
    delete static_cast<const LocaleSymbols*>(symbols_);
}

// Pins the symbols Current() holds for the default locale now; under a ThreadLocale, Current()
// returns the pinned ones and nothing changes.
LocaleReadOnce::LocaleReadOnce() : previous_(pinned) { pinned = &Current(); }

LocaleReadOnce::~LocaleReadOnce() { pinned = static_cast<const LocaleSymbols*>(previous_); }

QString FmtNumber(float value)
{
    const int decimals = value >= 1000.0f ? 0 : value >= 100.0f ? 1 : value >= 10.0f ? 2 : value >= 1.0f ? 3 : 4;
    return FormatFixed(value, decimals);
}

QString FmtNumberFine(float value) { return FormatFixed(value, DecimalsFine(value)); }

QString FmtNumberFineNoGroup(float value) { return FormatFixed(value, DecimalsFine(value), false); }

int NumericKeyFilter(int key, QStringView text, int selStart, int selLength)
{
    QString remaining;
    if (selLength > 0)
        remaining = text.left(selStart).toString() + text.mid(selStart + selLength).toString();
    else
        remaining = text.toString();
    const bool comma = UsesDecimalComma();
    if (key >= '0' && key <= '9')
        return key;
    switch (key) {
    case '+':
    case '-':
        return selStart == 0 ? key : KeyDropped;
    case '.':
        return comma || remaining.contains(u'.') ? KeyDropped : key;
    case ',':
        return !comma || remaining.contains(u',') ? KeyDropped : key;
    case KeyBackspace:
        return key;
    default:
        return KeyDropped;
    }
}

bool ApplyTypedKey(int key, QString& text, int& selStart, int& selLength, int maxLength)
{
    QString edited = text;
    int caret = selStart;
    if (key == KeyBackspace || key == KeyDelete) {
        if (selLength > 0)
            edited.remove(selStart, selLength);
        else if (key == KeyBackspace && caret > 0)
            edited.remove(--caret, 1);
        else if (key == KeyDelete)
            edited.remove(caret, 1);
    } else {
        edited.remove(selStart, selLength);
        if (maxLength > 0 && edited.size() >= maxLength)
            return false;
        edited.insert(caret, QChar(key));
        ++caret;
    }
    text = edited;
    selStart = caret;
    selLength = 0;
    return true;
}

}  // namespace borewise
