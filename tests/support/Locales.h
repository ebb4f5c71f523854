#pragma once
// The point and comma locales the tests run in, and a guard that sets one for a scope.

#include "core/Numbers.h"

#include <QLocale>

namespace borewise::test {

inline const QLocale enUS{QLocale::English, QLocale::UnitedStates};
inline const QLocale deDE{QLocale::German, QLocale::Germany};

// `english` (a number text with "." as decimal point and "," as grouping symbol) in the format
// of the locale the number services use: the two symbols swap where it writes a decimal comma.
inline QString Loc(QStringView english)
{
    QString text = english.toString();
    if (!UsesDecimalComma())
        return text;
    for (QChar& c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}

class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale saved_;
};

}  // namespace borewise::test
