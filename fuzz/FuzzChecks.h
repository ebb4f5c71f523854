#pragma once
// What the fuzz targets share: how a target reports what it found, and what a text the program
// wrote may not hold.

#include "core/Numbers.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace borewise::fuzz {

// The name the target reports under ("fuzz_recalc"); each target defines it.
extern const char* const TargetName;

// Prints what was found and the text it was found in, and aborts: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: %s: \"%s\"\n", TargetName, what, text.toUtf8().constData());
    std::abort();
}

inline bool ReadsNanOrInf(const QString& text)
{
    return text.contains(QLatin1StringView("nan"), Qt::CaseInsensitive)
           || text.contains(QLatin1StringView("inf"), Qt::CaseInsensitive);
}

// A text the program wrote never reads "nan" or "inf"; one that stands for a number is empty
// or a number.
inline void CheckWritten(const QString& text, bool number)
{
    if (ReadsNanOrInf(text))
        Fail("written text reads nan or inf", text);
    if (number && !text.isEmpty() && !IsNumeric(text))
        Fail("written number is not a number", text);
}

}  // namespace borewise::fuzz
