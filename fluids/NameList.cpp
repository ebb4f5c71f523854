/*
 * Builds a check's message by appending the comma-separated names to the head, which must bring
 * the opening bracket itself.
 */
#include "fluids/NameList.h"

namespace borewise {

QString JoinNames(const char* head, const Names& names)
{
    QString text = QLatin1StringView(head);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += QLatin1StringView(", ");
        text += QLatin1StringView(names[i]);
    }
    text += QLatin1StringView(").");
    return text;
}

}  // namespace borewise
