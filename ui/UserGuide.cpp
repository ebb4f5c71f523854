#include "ui/UserGuide.h"

#include "ui/StartUp.h"

#include <QDir>
#include <QFileInfo>

namespace borewise::ui {

QString UserGuidePath(const QString& programFolder)
{
    const QString name = QString::fromLatin1(UserGuideFile);
    for (const QString& folder : QStringList{programFolder} + InstalledDataFolders(programFolder)) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return QString();
}

QString UserGuideNotShown(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("The user guide (%1) is not installed with the program.")
            .arg(QString::fromLatin1(UserGuideFile));
    return QStringLiteral("No web browser could be started to show the user guide. It is the file\n%1\n"
                          "and any web browser can open it.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace borewise::ui
