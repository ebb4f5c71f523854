#pragma once
// Locale-aware number services. They follow the default QLocale as it is at each call, so the
// window follows the user's settings, the batch tool an English locale and the tests whatever
// locale they set. Nothing here uses the C library's locale-dependent parsing or printing.
//
// What they keep between calls: for each thread, the symbols of the default locale last seen
// (its NumberConvention, decimal and group separators, signs and exponent, and whether the fast
// paths may take it), made again when a call finds the default locale changed; a call
// constructs the default QLocale and compares it with the one kept. A ThreadLocale pins a
// locale's symbols for its thread and a LocaleReadOnce the default's, and calls under either
// construct no QLocale at all.
//
// The rule is QLocale's own reading and writing (toFloat, toDouble, toString), which every
// locale takes. For the common locales core/NumbersFast.h reads and writes the same texts
// without QLocale's conversions; its header says what that saves and what holds the two equal.

#include <QLocale>
#include <QString>

namespace borewise {

// The locale the number services use on this thread at this moment: the default QLocale, or
// the one a ThreadLocale pins for the thread, as NumberConvention gives it.
const QLocale& NumberLocale();

// The conventions numbers are typed, shown and printed in for a locale: its own when its
// decimal separator is a point or a comma; else (Arabic, Persian, ... with "٫") the point
// convention with Latin digits and a comma grouping, so that the numeric fields' keys, the
// conversions and the report agree and every decimal can be entered.
QLocale NumberConvention(const QLocale& locale);

// Pins a locale for the number services of the current thread while it lives. Threads that
// size many cases at once use it: asking QLocale for the default locale takes a lock that
// many threads would contend for.
class ThreadLocale {
public:
    explicit ThreadLocale(const QLocale& locale);
    ~ThreadLocale();
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    const void* previous_;
    const void* symbols_;
};

// Reads the default locale once for a piece of work that makes many conversions, such as one
// recalculation: while it lives, the number services of this thread use the locale as it was
// when it was made instead of constructing a QLocale at each call (which takes a lock and costs
// more than the conversion itself). Nothing may change the default locale while it lives.
// Inside a ThreadLocale it changes nothing.
class LocaleReadOnce {
public:
    LocaleReadOnce();
    ~LocaleReadOnce();
    LocaleReadOnce(const LocaleReadOnce&) = delete;
    LocaleReadOnce& operator=(const LocaleReadOnce&) = delete;

private:
    const void* previous_;
};

// Rounds an expression evaluated in double to the single precision in which values are stored.
constexpr float Sng(double value) { return static_cast<float>(value); }

// True when the locale writes 3.14 with a decimal comma.
bool UsesDecimalComma();

// Replaces the first "." of `text` by "," when the locale uses the decimal comma; changes the
// caller's text and returns it. Texts the program writes with a point pass through here.
QString& LocalizeDecimal(QString& text);
// The same for a text the program builds: returns the localized copy.
QString Localized(QString text);

// The numeric test: the text is a number in the locale's format whose value is a finite single
// (so "inf", "nan" and "1e39" are not numeric). Blanks around the number are accepted.
bool IsNumeric(QStringView text);
// The numeric test and the conversion in one: returns false and leaves 0 in `value` when the
// text is not numeric.
bool ReadSingle(QStringView text, float& value);
// The text's single-precision value, or 0 when it is not numeric.
float ToSingle(QStringView text);
// The text's value in double precision (a factor read "in double"), or 0 when the text is not
// a finite number.
bool ReadDouble(QStringView text, double& value);
double ToDouble(QStringView text);

// `value` with exactly `decimals` decimals, a leading zero, a minus sign for a negative value
// and, when `group` is set, the locale's digit grouping. Exact halves round away from zero.
QString FormatFixed(double value, int decimals, bool group = true);
// A number text of the locale's format without the zeros that end its decimals, nor a decimal
// separator left last ("12.50" → "12.5", "3.000" → "3"); a text without decimals as it is.
QString WithoutTrailingZeros(QString text);
// A computed factor as stored in the unit lists: up to seven significant digits.
QString FormatFactor(float value);

// Decimals chosen by magnitude; FmtNumber for numbers inside messages, FmtNumberFine for
// results, FmtNumberFineNoGroup for a result that becomes an input again.
QString FmtNumber(float value);
QString FmtNumberFine(float value);
QString FmtNumberFineNoGroup(float value);

// The editing keys as the key filter and the window model's typing see them, beside printable
// characters, and the filter's answer for a key it discards.
constexpr int KeyDropped = 0;
constexpr int KeyBackspace = 8;
constexpr int KeyDelete = 127;

// The key filter of the numeric fields: returns `key` to keep a typed character or KeyDropped
// to discard it. `text`, `selStart` and `selLength` describe the field before the key.
int NumericKeyFilter(int key, QStringView text, int selStart, int selLength);

// A typed key that passed the key filter, applied to a field's text and its caret or selection:
// Backspace and Delete remove the selection, else the character before or after the caret; any
// other key replaces the selection. False, and nothing changed, when a character would take the
// text beyond `maxLength` (0: no limit).
bool ApplyTypedKey(int key, QString& text, int& selStart, int& selLength, int maxLength);

}  // namespace borewise
