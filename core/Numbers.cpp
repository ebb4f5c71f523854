#include "core/Numbers.h"

#include "core/NumbersFast.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace borewise {

using detail::LocaleSymbols;

namespace {

// The symbols of a locale and whether the fast paths (core/NumbersFast.h) may take it: only
// when they write what QLocale writes for a few probes, and the locale's symbols are ones the
// readers can tell apart.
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
        if (detail::FormatFixedFast(sym, probe, 2, true) != locale.toString(probe, 'f', 2)) {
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
    if (sym.fast && trimmed.size() <= detail::FastTextLength) {
        if (const std::optional<double> plain = detail::ReadPlainDecimal(sym, trimmed)) {
            value = *plain;
            nonZeroDigit = value != 0;
            return true;
        }
        value = 0;
        return detail::ReadGeneral(sym, trimmed, value, nonZeroDigit);
    }
    viaQt = true;
    return true;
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
    return detail::FitsSingle(d, nonZeroDigit, value);
}

}  // namespace

bool ReadSingle(QStringView text, float& value)
{
    // A plain decimal is read here without the calls and checks the other forms need. Its value
    // is at most 2^53 and, unless 0, at least 10^-22: always a finite single, 0 only when the
    // text is.
    const LocaleSymbols& sym = Current();
    if (sym.fast) {
        if (const std::optional<double> plain = detail::ReadPlainDecimal(sym, text)) {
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

QString WithoutTrailingZeros(QString text)
{
    const QChar point = UsesDecimalComma() ? u',' : u'.';
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

QString FormatFixed(double value, int decimals, bool group)
{
    const LocaleSymbols& sym = Current();
    if (sym.fast && std::isfinite(value))
        return detail::FormatFixedFast(sym, value, decimals, group);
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
