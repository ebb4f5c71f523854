#pragma once
// A text from a file quoted for a message. A value from a file may be long or hold control
// characters: the message shows at most its first QuoteChars characters, with line breaks, tabs
// and other control characters written as escapes, so that it stays one short line.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace borewise::cases {

constexpr qsizetype QuoteChars = 40;

// The quote of a text of `size` characters, of which `s` holds at least the first QuoteChars.
QString Quoted(QStringView s, qsizetype size);
inline QString Quoted(const QString& s) { return Quoted(s, s.size()); }
// The texts quoted, separated by ", ".
QString QuotedList(const QStringList& values);

}  // namespace borewise::cases
