#pragma once
// The point and comma locales the tests run in, and a guard that sets one for a scope.

#include <QLocale>

namespace borewise::test {

inline const QLocale enUS{QLocale::English, QLocale::UnitedStates};
inline const QLocale deDE{QLocale::German, QLocale::Germany};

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
