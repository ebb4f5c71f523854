/*
 * Words the message for a guide that cannot be shown; an empty path selects the "not installed"
 * text, any other path is named in it.
 */
#include "form/UserGuide.h"

#include <QDir>

namespace borewise {

QString UserGuideNotShown(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("The user guide (%1) is not installed with the program.")
            .arg(QString::fromLatin1(UserGuideFile));
    return QStringLiteral("No web browser could be started to show the user guide. It is the file\n%1\n"
                          "and any web browser can open it.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace borewise
