/*
 * Probes the program's own folder, then the installed data folders in order; the first readable
 * file wins, so a copy beside the program hides installed ones.
 */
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

}  // namespace borewise::ui
