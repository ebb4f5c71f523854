// Differential fuzzing of the number services against QLocale, in a point and a comma locale.
// The engine parses and formats on its own fast path for the common locales; it must give what
// QLocale gives:
//   - ReadSingle(text) is numeric exactly when QLocale::toFloat accepts the text with a finite
//     value, and then gives the same single bit for bit (ReadDouble likewise with toDouble);
//   - FormatFixed(v, n) is QLocale::toString(v, 'f', n) for every finite double and n in 0..8,
//     and FormatFixed(v, n, false) the same with OmitGroupSeparator.
// The first byte picks the locale and whether the rest is a text or a double.

#include "core/Numbers.h"

#include <QLocale>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QLocale enUS{QLocale::English, QLocale::UnitedStates};
const QLocale deDE{QLocale::German, QLocale::Germany};

[[noreturn]] void Fail(const char* what, const QString& input, const QString& ours, const QString& qt)
{
    std::fprintf(stderr, "fuzz_numbers (%s): %s\n  input \"%s\"\n  ours  \"%s\"\n  Qt    \"%s\"\n",
                 QLocale().name().toUtf8().constData(), what, input.toUtf8().constData(),
                 ours.toUtf8().constData(), qt.toUtf8().constData());
    std::abort();
}

QString Bits(double d) { return QString::number(std::bit_cast<std::uint64_t>(d), 16); }
QString Bits(float f) { return QString::number(std::bit_cast<std::uint32_t>(f), 16); }

void CheckText(const QString& text)
{
    const QLocale locale;
    float ours;
    const bool numeric = borewise::ReadSingle(text, ours);
    bool ok = false;
    const float qt = locale.toFloat(text, &ok);
    const bool qtNumeric = ok && std::isfinite(qt);
    if (numeric != qtNumeric)
        Fail(numeric ? "ReadSingle accepts" : "ReadSingle refuses", text, Bits(ours), Bits(qt));
    if (numeric && std::bit_cast<std::uint32_t>(ours) != std::bit_cast<std::uint32_t>(qt))
        Fail("ReadSingle value", text, Bits(ours), Bits(qt));

    double oursD;
    const bool numericD = borewise::ReadDouble(text, oursD);
    const double qtD = locale.toDouble(text, &ok);
    const bool qtNumericD = ok && std::isfinite(qtD);
    if (numericD != qtNumericD)
        Fail(numericD ? "ReadDouble accepts" : "ReadDouble refuses", text, Bits(oursD), Bits(qtD));
    if (numericD && std::bit_cast<std::uint64_t>(oursD) != std::bit_cast<std::uint64_t>(qtD))
        Fail("ReadDouble value", text, Bits(oursD), Bits(qtD));
}

void CheckFormat(double value, int decimals)
{
    QLocale locale;
    const QString input = QString::number(value, 'g', 17) + QStringLiteral(", ") + QString::number(decimals);
    const QString grouped = borewise::FormatFixed(value, decimals);
    const QString qtGrouped = locale.toString(value, 'f', decimals);
    if (grouped != qtGrouped)
        Fail("FormatFixed", input, grouped, qtGrouped);
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const QString plain = borewise::FormatFixed(value, decimals, false);
    const QString qtPlain = locale.toString(value, 'f', decimals);
    if (plain != qtPlain)
        Fail("FormatFixed without grouping", input, plain, qtPlain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t selector = data[0];
    ++data, --size;
    QLocale::setDefault(selector & 1 ? deDE : enUS);

    switch ((selector >> 1) % 3) {
    case 0:  // a text in UTF-8
        CheckText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
        break;
    case 1: {  // a text in UTF-16, for characters UTF-8 decoding would not give
        QString text(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data, size / 2 * 2);
        CheckText(text);
        break;
    }
    case 2: {  // a double's bits and a number of decimals
        if (size < 8)
            return 0;
        double value;
        std::memcpy(&value, data, sizeof value);
        const int decimals = (selector >> 3) % 9;
        if (std::isfinite(value))
            CheckFormat(value, decimals);
        // The same value as a single, which is how the engine's results arrive.
        const float single = static_cast<float>(value);
        if (std::isfinite(single))
            CheckFormat(single, decimals);
        break;
    }
    }
    return 0;
}
