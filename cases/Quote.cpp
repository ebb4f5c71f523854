/*
 * Builds the quoted, shortened and escaped form in which messages show texts from files.
 */
#include "cases/Quote.h"

#include <algorithm>

namespace borewise::cases {

QString Quoted(QStringView s, qsizetype size)
{
    qsizetype shown = std::min(size, QuoteChars);
    // A cut between the two halves of a surrogate pair would leave half a character: with 41
    // characters and a high surrogate as the 40th, 39 are shown.
    if (shown < size && s[shown - 1].isHighSurrogate())
        --shown;
    QString quoted = QStringLiteral("'");
    for (qsizetype i = 0; i < shown; ++i) {
        const char16_t c = s[i].unicode();
        // An escape character comes out as \x1b.
        if (c >= 0x20 && c != 0x7f)
            quoted += QChar(c);
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c == u'\r')
            quoted += QStringLiteral("\\r");
        else if (c == u'\t')
            quoted += QStringLiteral("\\t");
        else
            quoted += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
    }
    if (shown < size)
        return quoted + QStringLiteral("…' (%1 characters)").arg(size);
    return quoted + u'\'';
}

QString QuotedList(const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values)
        quoted << Quoted(v);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace borewise::cases
