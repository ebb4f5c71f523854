// The number services: the formatters and their decimal bands, the decimal separator, the key
// filter of the numeric fields, the numeric test and conversion (checked against QLocale,
// whose behaviour the fast parser and formatter must reproduce), TempConvert and the two
// routines that end the program.

#include "core/Messages.h"
#include "core/Numbers.h"
#include "tests/engine/EngineTest.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

// Lets a column of the test table choose the formatter, so that one test function can cover all
// three.
enum class Formatter { Plain, Fine, FineNoGroup };

// Maps the choice to the function under test. The switch has no default, so a compiler can warn
// when a new enumerator is not handled; the return after it is there for values outside the
// enumeration.
QString Format(Formatter formatter, float value)
{
    switch (formatter) {
    case Formatter::Plain: return FmtNumber(value);
    case Formatter::Fine: return FmtNumberFine(value);
    case Formatter::FineNoGroup: return FmtNumberFineNoGroup(value);
    }
    return {};
}

// QLocale's verdict on a text: a number whose single-precision value is finite.
bool QtNumeric(const QString& text, float& value)
{
    bool ok = false;
    // A default-constructed QLocale takes the current default locale. The verdict therefore holds
    // for the locale whose guard is active, and the callers must set that guard first.
    value = QLocale().toFloat(text, &ok);
    // Both tests are needed: QLocale accepts the texts "inf" and "nan" as numbers, which the
    // program refuses, so ok alone would let them through.
    return ok && std::isfinite(value);
}

// Goes into the failure text of the random tests, whose rows cover thousands of texts. The quotes
// make leading and trailing blanks visible.
QString Describe(const QString& text) { return u"text \""_s + text + u"\" in "_s + QLocale().name(); }

}  // namespace

// Makes the enumeration known to QVariant's type system, which addColumn and QFETCH rely on. It
// has to stand at global scope, after the enumeration.
Q_DECLARE_METATYPE(Formatter)

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void formatters_data();
    void formatters();
    void localizeDecimal_data();
    void localizeDecimal();
    void numericKeyFilter_data();
    void numericKeyFilter();
    void numericTest_data();
    void numericTest();
    void otherDecimalSeparators_data();
    void otherDecimalSeparators();
    void parserMatchesQLocale_data();
    void parserMatchesQLocale();
    void parserMatchesQLocaleOnRandomTexts_data();
    void parserMatchesQLocaleOnRandomTexts();
    void formatterMatchesQLocale_data();
    void formatterMatchesQLocale();
    void formatterMatchesQLocaleOnRandomValues_data();
    void formatterMatchesQLocaleOnRandomValues();
    void tempConvert_data();
    void tempConvert();
    void tempConvertUnknownScaleIsFatal();
    void fatalError();
    void programExit_data();
    void programExit();
};

void TestNumbers::formatters_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Formatter>("formatter");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // The largest singles below 0.1 and 0.01. They print like the limit itself but belong to the
    // next finer band, so they show on which side of the limit the band changes.
    const float below01 = std::nextafter(0.1f, 0.0f);
    const float below001 = std::nextafter(0.01f, 0.0f);
    // Fine drops decimals as values grow: none from 1000, one from 100, two from 10, three from 1,
    // four from 0.1, five from 0.01, six below that. Zero gets one decimal and negative values
    // six, whatever their size. Plain stops at four decimals for all values below 1, zero and
    // negatives included. The band is chosen before rounding, so 999.99 keeps its one decimal and
    // reads 1,000.0.
    const struct {
        const char* name;
        Formatter formatter;
        float value;
        const char* expected;  // English form
    } rows[] = {
        {"fine: 1000 no decimals, grouped", Formatter::Fine, 1000.0f, "1,000"},
        {"fine: millions grouped", Formatter::Fine, 1234567.0f, "1,234,567"},
        {"fine: 100 one decimal", Formatter::Fine, 100.0f, "100.0"},
        {"fine: band by value, not by rounded text", Formatter::Fine, 999.99f, "1,000.0"},
        {"fine: 10 two decimals", Formatter::Fine, 10.0f, "10.00"},
        {"fine: 1 three decimals", Formatter::Fine, 1.0f, "1.000"},
        {"fine: 0.1 four decimals", Formatter::Fine, 0.1f, "0.1000"},
        {"fine: just below 0.1 five decimals", Formatter::Fine, below01, "0.10000"},
        {"fine: 0.01 five decimals", Formatter::Fine, 0.01f, "0.01000"},
        {"fine: just below 0.01 six decimals", Formatter::Fine, below001, "0.010000"},
        {"fine: 0 one decimal", Formatter::Fine, 0.0f, "0.0"},
        {"fine: small positive six decimals", Formatter::Fine, 0.005f, "0.005000"},
        {"fine: negative six decimals", Formatter::Fine, -2.0f, "-2.000000"},
        {"fine: large negative grouped, six decimals", Formatter::Fine, -1234.5f, "-1,234.500000"},
        {"fine: exact half rounds away from zero", Formatter::Fine, 1234.5f, "1,235"},
        {"plain: 1000 grouped", Formatter::Plain, 1000.0f, "1,000"},
        {"plain: 100 one decimal", Formatter::Plain, 100.0f, "100.0"},
        {"plain: 12.345 two decimals", Formatter::Plain, 12.345f, "12.35"},
        {"plain: 1 three decimals", Formatter::Plain, 1.0f, "1.000"},
        {"plain: 0.05 four decimals", Formatter::Plain, 0.05f, "0.0500"},
        {"plain: 0.001 four decimals", Formatter::Plain, 0.001f, "0.0010"},
        {"plain: 0 four decimals", Formatter::Plain, 0.0f, "0.0000"},
        {"plain: negative four decimals", Formatter::Plain, -14.7f, "-14.7000"},
        {"no group: 1000 without separator", Formatter::FineNoGroup, 1000.0f, "1000"},
        {"no group: millions without separator", Formatter::FineNoGroup, 1234567.0f, "1234567"},
        {"no group: negative large", Formatter::FineNoGroup, -1234.5f, "-1234.500000"},
        {"no group: same bands as fine", Formatter::FineNoGroup, 0.01f, "0.01000"},
        {"no group: 0 one decimal", Formatter::FineNoGroup, 0.0f, "0.0"},
    };
    // The expected text is written once in English form. Loc turns it into the form of the row's
    // locale when the test runs.
    for (const auto& r : rows)
        LocaleRows(r.name, r.formatter, r.value, QString::fromLatin1(r.expected));
}

void TestNumbers::formatters()
{
    QFETCH(QLocale, locale);
    QFETCH(Formatter, formatter);
    QFETCH(float, value);
    QFETCH(QString, expected);
    ScopedLocale guard(locale);
    QCOMPARE(Format(formatter, value), Loc(expected));
}

void TestNumbers::localizeDecimal_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // These rows name their locale themselves, since the outcome differs between the two: the same
    // "0.0166667" becomes "0,0166667" in one and stays as it is in the other.
    QTest::newRow("comma: point replaced") << deDE << u"0.0166667"_s << u"0,0166667"_s;
    QTest::newRow("comma: whole number unchanged") << deDE << u"1440"_s << u"1440"_s;
    // One replacement and no more: the second point stays, so a text that was not a number is not
    // turned into one with two decimal commas.
    QTest::newRow("comma: only the first point") << deDE << u"1.2.3"_s << u"1,2.3"_s;
    QTest::newRow("comma: empty") << deDE << QString() << QString();
    QTest::newRow("point: unchanged") << enUS << u"0.0166667"_s << u"0.0166667"_s;
    QTest::newRow("point: comma left alone") << enUS << u"1,5"_s << u"1,5"_s;
}

void TestNumbers::localizeDecimal()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ScopedLocale guard(locale);
    // LocalizeDecimal changes the text it is given, so it works on a copy and leaves the fetched
    // text whole for the Localized call below.
    QString callers = text;
    QString& returned = LocalizeDecimal(callers);
    QCOMPARE(&returned, &callers);  // changed in place, the caller's text returned
    QCOMPARE(callers, expected);
    // Localized returns the changed text instead of working in place, and must agree with
    // LocalizeDecimal on every row.
    QCOMPARE(Localized(text), expected);
}

void TestNumbers::numericKeyFilter_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    // True when the key comes back unchanged, false when the filter answers 0 and so swallows it.
    QTest::addColumn<bool>("kept");

    for (const auto& [locale, tag] : {std::pair{enUS, "en"}, std::pair{deDE, "de"}}) {
        // Starts a row for the current locale and returns it, so that the remaining columns can be
        // appended on the same line. The locale tag keeps the names distinct between the two
        // rounds.
        const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s [%s]", name, tag) << locale; };
        row("digit") << int('7') << u"12"_s << 2 << 0 << true;
        row("zero") << int('0') << QString() << 0 << 0 << true;
        row("minus at the start") << int('-') << u"12"_s << 0 << 0 << true;
        row("plus at the start") << int('+') << u"12"_s << 0 << 0 << true;
        // The sign rule looks at the caret alone: at position 0 a sign passes even though the text
        // already begins with one. The numeric test later refuses a text such as "--12".
        row("minus again before a sign") << int('-') << u"-12"_s << 0 << 0 << true;
        row("minus after the start") << int('-') << u"12"_s << 1 << 0 << false;
        // A sign is judged by where the selection starts. Starting at 1, it would land behind the
        // "1" even though it replaces the "2".
        row("minus replacing a selection not at the start") << int('-') << u"12"_s << 1 << 1 << false;
        row("minus replacing everything") << int('-') << u"12"_s << 0 << 2 << true;
        row("letter") << int('a') << u"12"_s << 2 << 0 << false;
        row("exponent letter") << int('e') << u"12"_s << 2 << 0 << false;
        row("blank") << int(' ') << u"12"_s << 2 << 0 << false;
        // Among the control keys, backspace passes because the field needs it for editing, while
        // tab is dropped like any other character that is not part of a number.
        row("backspace") << 8 << u"12"_s << 1 << 0 << true;
        row("tab") << 9 << u"12"_s << 1 << 0 << false;
    }
    const auto en = [](const char* name) -> QTestData& { return QTest::addRow("%s [en]", name) << enUS; };
    en("point into a field without one") << int('.') << u"12"_s << 2 << 0 << true;
    en("second point") << int('.') << u"2.3"_s << 3 << 0 << false;
    // The selection starts at 1 and is 1 long, so it covers the point of "2.3". The new point
    // takes its place and the text still has one.
    en("point replacing the selected point") << int('.') << u"2.3"_s << 1 << 1 << true;
    // Here the selection covers "34" and leaves "2." standing, so another point would be the
    // second. The filter has to judge the text that remains after the selection is removed.
    en("point replacing a selection that keeps the point") << int('.') << u"2.34"_s << 2 << 2 << false;
    en("comma") << int(',') << u"12"_s << 2 << 0 << false;
    // The same cases with the roles swapped: in German the comma is the decimal separator and the
    // point is refused altogether, even though the number reader accepts points as group
    // separators.
    const auto de = [](const char* name) -> QTestData& { return QTest::addRow("%s [de]", name) << deDE; };
    de("point") << int('.') << u"12"_s << 2 << 0 << false;
    de("comma into a field without one") << int(',') << u"12"_s << 2 << 0 << true;
    de("second comma") << int(',') << u"2,3"_s << 3 << 0 << false;
    de("comma replacing the selected comma") << int(',') << u"2,3"_s << 1 << 1 << true;
}

void TestNumbers::numericKeyFilter()
{
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, kept);
    ScopedLocale guard(locale);
    // The full key code is compared, so a filter that let the key through but changed it would
    // fail as well.
    QCOMPARE(NumericKeyFilter(key, text, selStart, selLength), kept ? key : 0);
}

void TestNumbers::numericTest_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<float>("value");

    // The smallest single above zero, about 1.4e-45. The text 1e-45 is nearest to it and counts as
    // a number.
    const float denormal = std::numeric_limits<float>::denorm_min();
    for (const auto& [locale, tag] : {std::pair{enUS, "en"}, std::pair{deDE, "de"}}) {
        const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s [%s]", name, tag) << locale; };
        row("whole number") << u"12"_s << true << 12.0f;
        row("blanks around") << u" 12 "_s << true << 12.0f;
        row("plus sign") << u"+5"_s << true << 5.0f;
        row("minus zero") << u"-0"_s << true << -0.0f;
        row("exponent") << u"1e5"_s << true << 100000.0f;
        row("largest exponent that fits") << u"1e38"_s << true << 1e38f;
        row("smallest denormal") << u"1e-45"_s << true << denormal;
        row("empty") << QString() << false << 0.0f;
        row("blanks only") << u"   "_s << false << 0.0f;
        row("inf") << u"inf"_s << false << 0.0f;
        row("minus inf") << u"-inf"_s << false << 0.0f;
        row("nan") << u"nan"_s << false << 0.0f;
        // The largest single is about 3.4e38. A value beyond it is refused even though a double
        // could hold it, because the program computes with singles.
        row("1e39 is not a finite single") << u"1e39"_s << false << 0.0f;
        // A text that is not zero but would be read as zero is refused, so a tiny entry does not
        // silently turn into 0. Compare "-0", which is a number.
        row("underflow to zero") << u"1e-50"_s << false << 0.0f;
        row("double sign") << u"--5"_s << false << 0.0f;
        row("sign only") << u"-"_s << false << 0.0f;
        row("trailing letters") << u"12abc"_s << false << 0.0f;
        row("inner blank") << u"1 234"_s << false << 0.0f;
        row("hex") << u"0x10"_s << false << 0.0f;
    }
    const auto en = [](const char* name) -> QTestData& { return QTest::addRow("%s [en]", name) << enUS; };
    en("decimal point") << u"0.5"_s << true << 0.5f;
    en("grouped with decimals") << u"1,234.5"_s << true << 1234.5f;
    // A group separator must have exactly three digits after it. Two digits make the text invalid
    // instead of being read as 1234.
    en("misplaced group") << u"12,34"_s << false << 0.0f;
    en("comma decimals") << u"1.234,5"_s << false << 0.0f;
    en("3.4e38") << u"3.4e38"_s << true << 3.4e38f;
    const auto de = [](const char* name) -> QTestData& { return QTest::addRow("%s [de]", name) << deDE; };
    de("decimal comma") << u"0,5"_s << true << 0.5f;
    de("grouped with decimals") << u"1.234,5"_s << true << 1234.5f;
    de("point decimals") << u"0.5"_s << false << 0.0f;
    de("misplaced group") << u"12.34"_s << false << 0.0f;
    // The point would have to open a group of three digits, and "4" is one digit, so the text that
    // is a number in English is none in German.
    de("3.4e38 reads the point as a group") << u"3.4e38"_s << false << 0.0f;
}

void TestNumbers::numericTest()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(float, value);
    ScopedLocale guard(locale);
    QCOMPARE(IsNumeric(text), numeric);
    // Starts at 1, not 0, so that rows without a number prove that a failed read sets the value to
    // zero instead of leaving it alone.
    float read = 1;
    QCOMPARE(ReadSingle(text, read), numeric);
    QVERIFY2(Same(read, value), qPrintable(QString::number(double(read))));
    // ToSingle has no way to report a failure: it gives 0 for a text that is no number. Code that
    // must tell a typed 0 from an unreadable entry needs ReadSingle or IsNumeric.
    QVERIFY(Same(ToSingle(text), value));
}

void TestNumbers::parserMatchesQLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // No verdicts are listed, because QLocale supplies them when the test runs. Besides odd signs,
    // blanks and groups, the list has texts where rounding is hard: 16777217 is 2^24 + 1, which no
    // single can hold, and 9007199254740993 is 2^53 + 1, which no double can hold.
    // 1.0000000596046448 lies just past half way between 1 and the next single, where going
    // through double can give another answer than reading directly.
    const char* const texts[] = {
        "0", "00", "007", "-0", "+0", "0.0", "0,0", ".5", "5.", ",5", "5,", ".", ",", "-.5", "-,5", "+.5",
        "1,234", "1.234", "1,234.5", "1.234,5", "12,34", "12.34", "1,234,567", "1.234.567", "1,2345",
        "1.2345", "1234,567", "1234.567", "0,123", "0.123", ",123", ".123", "1,", "1.", "1,,234", "1..2",
        "1,234,56", "1.234.56", "1e5", "1E5", "1e+5", "1e-5", "1e", "e5", "1e5.5", "1e5,5", "1,000e3",
        "1.000e3", "1,5e3", "1.5e3", "2.5E-3", "-1e-45", "1e-46", "1e-38", "1.17549435e-38", "1e-400",
        "3.4028234e38", "3.4028235e38", "3.40282357e38", "3.4028236e38", "-3.4028235e38", "1e39", "1e308",
        "1e309", "inf", "INF", "+inf", "-Inf", "infinity", "nan", "NaN", "-nan", " 12 ", "\t7\n", " ",
        "\u00a012", "12\u00a0", "1\u00a0234", "1 234", "−5", "+-5", "-+5", "--5", "++5", "5-", "5+", "(5)",
        "$5", "0x10", "1d5", "12abc", "abc", "١٢", "0.1", "0,1", "0.0166667", "0,0166667", "14.7", "14,7",
        "62.366", "62,366", "999999999", "1000000", "0.95", "0,95", "0.67", "0,67", "-14.7", "-14,7",
        "100000000000000000000", "0.000000000000000000001", "123456789012345678901234567890",
        "1.00000005960464477539062", "1.0000000596046448", "16777217", "33554431", "0.1e1", "0,1e1",
        "9007199254740992", "9007199254740993", "1234567890123456789", "12345678901234567890",
        "0000000000000000000001", "0.0000000000000000000001", "0.00000000000000000000001", "1e22", "1e23",
        "3.14159265358979323846", "3,14159265358979323846", "0.000000000000000000000000000000000000000000001",
    };
    for (const char* text : texts) {
        QByteArray name(text);
        // Tab and newline are spelled out in the row name so that it stays on one line of the log.
        // The text under test keeps the real characters.
        name.replace('\t', "\\t").replace('\n', "\\n");
        LocaleRows(name.constData(), QString::fromUtf8(text));
    }
}

void TestNumbers::parserMatchesQLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    ScopedLocale guard(locale);
    float expected;
    // QLocale is asked first, and its answer then serves as the expectation for both the test and
    // the conversion, so the two cannot drift apart from each other either.
    const bool numeric = QtNumeric(text, expected);
    float value;
    QCOMPARE(IsNumeric(text), numeric);
    QCOMPARE(ReadSingle(text, value), numeric);
    // Compared just when there is a number, since for a refused text QLocale's value means nothing
    // here.
    if (numeric)
        QVERIFY2(Same(value, expected), qPrintable(QString::number(double(value), 'g', 9)));
    // The same for the conversion in double precision that reads factors.
    bool ok = false;
    // The verdict is asked again instead of reusing the one for singles, because the ranges
    // differ: 1e39 is refused as a single but is a finite double.
    const double qd = QLocale().toDouble(text, &ok);
    double d = 0;
    QCOMPARE(ReadDouble(text, d), ok && std::isfinite(qd));
    // Exact equality is intended. A tolerance would hide a conversion that is wrong in the last
    // bit.
    if (ok && std::isfinite(qd))
        QVERIFY2(d == qd, qPrintable(QString::number(d, 'g', 17)));
}

void TestNumbers::parserMatchesQLocaleOnRandomTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << enUS;
    QTest::newRow("de") << deDE;
}

// Texts a user might type or paste, built from the characters that matter: digits, both
// separators, signs, exponents, blanks and the letters of "inf" and "nan"; long runs of digits;
// and numbers written by QLocale itself, some of them with one character changed.
void TestNumbers::parserMatchesQLocaleOnRandomTexts()
{
    QFETCH(QLocale, locale);
    ScopedLocale guard(locale);
    // A fixed seed gives the same texts on every run and in both locales, so a failure can be
    // repeated. Adding or removing a call to the generator shifts all texts after it.
    QRandomGenerator random(20261218);
    // Repeated characters are drawn more often: 16 of the 29 are digits and 4 are separators, so a
    // fair share of the texts comes out as numbers. With each character listed once, almost all
    // would be refused.
    const QString alphabet = u"0123456789012345.,.,-+eE infa"_s;
    int numericSeen = 0;
    // The three kinds of text take turns, which gives 2000 of each.
    for (int i = 0; i < 6000; ++i) {
        QString text;
        if (i % 3 == 0) {
            const int length = 1 + int(random.bounded(10));
            for (int k = 0; k < length; ++k)
                text += alphabet.at(int(random.bounded(alphabet.size())));
        } else if (i % 3 == 1) {
            // Long runs of digits, where a conversion that keeps too few digits rounds wrongly.
            const int length = 12 + int(random.bounded(14));
            for (int k = 0; k < length; ++k)
                text += QChar(u'0' + random.bounded(10));
            // The position may be 0 or the full length, so texts that begin or end with the
            // separator, such as ".123" and "123.", occur too.
            text.insert(int(random.bounded(length + 1)), QLocale().decimalPoint());
        } else {
            // The exponent is drawn from -12 up to 12 as a real number, which spreads the values
            // evenly over the orders of magnitude. A plain random number would almost never be
            // small.
            const double magnitude = std::pow(10.0, -12.0 + random.bounded(24.0));
            const double v = (random.bounded(2) ? -1 : 1) * magnitude * random.generateDouble();
            const char formats[] = {'f', 'g', 'e'};
            text = QLocale().toString(v, formats[random.bounded(3)], int(random.bounded(9)));
            // About a third of the written numbers are damaged, which yields texts that are nearly
            // right: a group with two digits, a second separator, an exponent without digits.
            if (random.bounded(3) == 0) {
                // The size itself is a possible position and means appending. There is no
                // character to remove there, which is why the branch below tests the position
                // before removing and otherwise inserts.
                const int at = int(random.bounded(text.size() + 1));
                const QChar c = alphabet.at(int(random.bounded(alphabet.size())));
                if (random.bounded(2) && at < text.size())
                    text.remove(at, 1);
                else
                    text.insert(at, c);
            }
        }
        float expected, value;
        const bool numeric = QtNumeric(text, expected);
        numericSeen += numeric;
        QVERIFY2(IsNumeric(text) == numeric, qPrintable(Describe(text)));
        QVERIFY2(ReadSingle(text, value) == numeric, qPrintable(Describe(text)));
        if (numeric)
            QVERIFY2(Same(value, expected), qPrintable(Describe(text)));
    }
    QVERIFY(numericSeen > 1000);  // the comparison saw plenty of numbers, not only rejections
}

void TestNumbers::formatterMatchesQLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    // The values aim at rounding. 0.5, 2.5 and 0.125 are exact halves in binary, while 0.05 and
    // 0.005 are not and lie slightly to one side. 999.995 and 9.9999995 can carry into a new
    // leading digit, -0.00000049 rounds to zero at six decimals, and 5e-324 and 1e21 are far
    // outside the usual sizes.
    const double values[] = {0.0, -0.0, 0.5, 0.125, 2.5, -2.5, 0.05, 0.005, 0.0005, 999.995, 9.9999995,
                             99.5, 999.5, 0.95, double(0.95f), double(0.1f), double(0.01f), 1234.5,
                             -1234.5, 1234567.891, -0.0001, -0.00000049, 0.00000051, 999999999.0,
                             1e15, 123456789012.5, 1e21, 3.4028234663852886e38, 5e-324, 1.0 / 3.0,
                             double(13.10249f), double(0.06242798f), 1e-7};
    for (double v : values) {
        // Seventeen digits keep the row names apart for values that differ only in their
        // precision, such as 0.95 and the single nearest to it.
        const QByteArray name = QByteArray::number(v, 'g', 17);
        LocaleRows(name.constData(), v);
    }
}

void TestNumbers::formatterMatchesQLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    ScopedLocale guard(locale);
    // A copy of the current default locale with grouping switched off; the default itself stays as
    // it is, so both forms can be asked for side by side.
    QLocale ungrouped = QLocale();
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    // Runs past the six decimals that the bands use, so that the formatter is also right for
    // callers asking for more.
    for (int decimals = 0; decimals <= 8; ++decimals) {
        QCOMPARE(FormatFixed(value, decimals), QLocale().toString(value, 'f', decimals));
        QCOMPARE(FormatFixed(value, decimals, false), ungrouped.toString(value, 'f', decimals));
    }
}

// Takes over the two plain locale rows, because the values are drawn inside the test and need no
// columns.
void TestNumbers::formatterMatchesQLocaleOnRandomValues_data() { parserMatchesQLocaleOnRandomTexts_data(); }

// Singles of every magnitude the program shows, and values on exact halves of the last kept
// decimal, where a rounding fault shows first.
void TestNumbers::formatterMatchesQLocaleOnRandomValues()
{
    QFETCH(QLocale, locale);
    ScopedLocale guard(locale);
    QLocale ungrouped = QLocale();
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    QRandomGenerator random(18122026);
    for (int i = 0; i < 6000; ++i) {
        double value;
        int decimals = int(random.bounded(7));
        if (i % 3 == 0) {
            const double magnitude = std::pow(10.0, -8.0 + random.bounded(18.0));
            // Rounded to single first, because that is what the program formats. The digits beyond
            // single precision then look like those of real results.
            value = double(float((random.bounded(2) ? -1 : 1) * magnitude * random.generateDouble()));
        } else if (i % 3 == 1) {
            // Multiples of 1/1024 are exact in binary, so true halves occur: 128 / 1024 = 0.125
            // lies exactly between 0.12 and 0.13 at two decimals. A decimal fraction such as 0.005
            // would not do, since it is stored slightly off the half.
            value = (random.bounded(2) ? -1 : 1) * double(random.bounded(20000000)) / 1024.0;
        } else {
            // Beyond what the program shows: many digits before and after the point.
            value = std::pow(10.0, 8.0 + random.bounded(14.0)) * (1.0 + random.generateDouble());
            // Drawn anew for the large values, now from 0 to 8 instead of 0 to 6.
            decimals = int(random.bounded(9));
        }
        // Grouping is chosen at random for each value, and the expectation comes from the locale
        // with the matching setting.
        const bool group = random.bounded(2);
        const QString expected = (group ? QLocale() : ungrouped).toString(value, 'f', decimals);
        QVERIFY2(FormatFixed(value, decimals, group) == expected,
                 qPrintable(QString::number(value, 'g', 17) + u" with "_s + QString::number(decimals)));
    }
}

void TestNumbers::tempConvert_data()
{
    QTest::addColumn<float>("temperature");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<float>("expected");
    QTest::newRow("°F unchanged") << 60.5f << u"F"_s << 60.5f;
    // The conversion does not judge the temperature. A Fahrenheit value passes through unchanged,
    // even one that is physically impossible.
    QTest::newRow("°F below absolute zero unchanged") << -500.0f << u"F"_s << -500.0f;
    QTest::newRow("boiling water") << 100.0f << u"C"_s << 212.0f;
    QTest::newRow("-40 is the same in both") << -40.0f << u"C"_s << -40.0f;
    // 9/5 × 37 + 32 in double, then rounded to single: 98.5999984741211.
    QTest::newRow("body temperature") << 37.0f << u"C"_s << 98.6f;
}

void TestNumbers::tempConvert()
{
    QFETCH(float, temperature);
    QFETCH(QString, scale);
    QFETCH(float, expected);
    CalculatorState state;
    FakePlatform platform;
    QVERIFY(Same(TempConvert(temperature, scale, state, platform), expected));
    // With a known scale nothing may be shown to the user; the platform is there for the fatal
    // case alone.
    QVERIFY(platform.boxes.isEmpty());
}

void TestNumbers::tempConvertUnknownScaleIsFatal()
{
    CalculatorState state;
    FakePlatform platform;
    // Shows that the conversion adds its complaint to the text already in Msg instead of replacing
    // it, so that "Before. " comes first in the box.
    state.Msg = u"Before. "_s;
    // Under test the end of the program arrives as the exception ProgramEnded, so the process goes
    // on and the box can be examined afterwards.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, TempConvert(20.0f, u"K"_s, state, platform));
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].text, u"Fatal Error Encountered: \n\r\n\rBefore. Temperature conversion unit K not "
                                     u"recognized.\n\r\n\rThis Program will now terminate."_s);
}

void TestNumbers::fatalError()
{
    CalculatorState state;
    FakePlatform platform;
    state.Msg = u"Orifice type not specified"_s;
    try {
        FatalError(state, platform);
        // Reached just when the call comes back, which it must not do: callers rely on nothing
        // after it being run.
        QFAIL("FatalError returned");
    } catch (const ProgramEnded&) {
    }
    QCOMPARE(platform.boxes.size(), 1);
    const ShownBox& box = platform.boxes[0];
    QCOMPARE(box.title, u"Fatal Error"_s);
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    // The reason set by the caller is wrapped in a fixed opening and closing. The line ends are
    // written as "\n\r", in that order, and the comparison includes them.
    const QString expected =
        u"Fatal Error Encountered: \n\r\n\rOrifice type not specified\n\r\n\rThis Program will now terminate."_s;
    QCOMPARE(box.text, expected);
    // The wrapped text also replaces the reason in Msg, so the bare reason is no longer in the
    // state after the call.
    QCOMPARE(state.Msg, expected);
    QCOMPARE(state.MsgTitle, u"Fatal Error"_s);
    QCOMPARE(state.MsgResponse, std::int16_t(MsgOk));
}

void TestNumbers::programExit_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("OK ends the program") << MsgOk << true;
    QTest::newRow("Cancel returns") << MsgCancel << false;
}

void TestNumbers::programExit()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    CalculatorState state;
    FakePlatform platform;
    // Queues the button the user is to have pressed; the box is answered from here without waiting
    // for anyone.
    platform.boxAnswers = {answer};
    state.lblMsg.caption = u"Warning: Beta value exceeds standard range (0.15 to 0.67)."_s;
    state.lblMsg.back = Colour::Yellow;
    state.txtFlow.text = u"12"_s;
    // The flag is needed because both outcomes are legal here: OK leaves by the exception, Cancel
    // by a normal return. It is compared with the row after the try block.
    bool ended = false;
    try {
        ProgramExit(state, platform);
    } catch (const ProgramEnded& e) {
        ended = true;
        // Leaving by the user's choice counts as a normal end, so the exit code is 0.
        QCOMPARE(e.code, 0);
    }
    QCOMPARE(ended, ends);
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].text, u"Program Complete. EXIT PROGRAM"_s);
    QCOMPARE(platform.boxes[0].title, u"Program Termination"_s);
    QCOMPARE(platform.boxes[0].icon, MsgIcon::Critical);
    QCOMPARE(platform.boxes[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(state.MsgStyle, std::int16_t(17));
    // The answer is kept in a 16-bit field, and the expected value is cast because QCOMPARE wants
    // both sides to be of one type.
    QCOMPARE(state.MsgResponse, std::int16_t(answer));
    // What the window shows is left as it was.
    QCOMPARE(state.lblMsg.caption, u"Warning: Beta value exceeds standard range (0.15 to 0.67)."_s);
    QCOMPARE(state.lblMsg.back, Colour::Yellow);
    QCOMPARE(state.txtFlow.text, u"12"_s);
}

void TestNumbers::otherDecimalSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    // True where the locale gives way to the point convention. The decimal separator alone
    // decides: Bengali has digits of its own but uses a point, so it keeps its own form, and so
    // does fr_CH with its comma.
    QTest::addColumn<bool>("pointConvention");
    QTest::newRow("ar_EG, ٫") << QLocale(u"ar_EG"_s) << true;
    QTest::newRow("fa_IR, ٫") << QLocale(u"fa_IR"_s) << true;
    QTest::newRow("en_US, .") << enUS << false;
    QTest::newRow("de_DE, ,") << deDE << false;
    QTest::newRow("fr_CH, , and narrow space") << QLocale(u"fr_CH"_s) << false;
    QTest::newRow("bn_BD, . and Bengali digits") << QLocale(u"bn_BD"_s) << false;
}

// A locale whose decimal separator is neither a point nor a comma types, reads and writes the
// point convention with Latin digits; the others keep their own.
void TestNumbers::otherDecimalSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, pointConvention);
    const ScopedLocale scoped(locale);
    if (!pointConvention) {
        // For these locales the number services use the locale itself. The formatted value
        // confirms it, with its digits and its group separator; 1234.5 is in the band without
        // decimals.
        QCOMPARE(NumberLocale(), locale);
        QCOMPARE(FmtNumberFine(1234.5f), locale.toString(1234.5, 'f', 0));
        return;
    }
    QCOMPARE(NumberLocale().decimalPoint(), u"."_s);
    QVERIFY(!UsesDecimalComma());
    // The caret stands behind the "0", and the point is accepted although the system locale has
    // another separator. The next line shows that a second point is refused, as in English.
    QCOMPARE(NumericKeyFilter('.', u"0", 1, 0), int('.'));
    QCOMPARE(NumericKeyFilter('.', u"0.6", 3, 0), KeyDropped);
    QCOMPARE(NumericKeyFilter(0x066B, u"0", 1, 0), KeyDropped);  // the locale's own "٫"
    float value = 0;
    QVERIFY(ReadSingle(u"0.65", value));
    QCOMPARE(value, 0.65f);
    // The comma groups here, as in English, so the text is read as 1234.5.
    QVERIFY(ReadSingle(u"1,234.5", value));
    QCOMPARE(value, 1234.5f);
    QString factor = u"0.0166667"_s;
    // The factor texts of the program are written with a point, which is already the separator in
    // use, so nothing is replaced.
    QCOMPARE(LocalizeDecimal(factor), u"0.0166667"_s);
    QCOMPARE(FmtNumberFine(1234.5f), u"1,235"_s);
    QCOMPARE(FmtNumberFine(0.65f), u"0.6500"_s);
    QCOMPARE(FmtNumberFineNoGroup(12345.f), u"12345"_s);
    // FormatFixed has to follow the same convention when called directly, with a Latin minus sign
    // and digits and a point.
    QCOMPARE(FormatFixed(-2.5, 2), u"-2.50"_s);
}

// Like the other engine tests this one runs on a QCoreApplication, without windows; the boxes it
// examines are records kept by FakePlatform.
QTEST_GUILESS_MAIN(TestNumbers)
#include "TestNumbers.moc"
