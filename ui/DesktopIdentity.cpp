/*
 * Gathers the icon files found on disk into one fallback icon, lets the desktop theme's icon take
 * precedence over it, and gives the result to the application along with its desktop file name.
 */
#include "ui/DesktopIdentity.h"

#include "ui/StartUp.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace borewise::ui {

namespace {

// The sizes the package installs below icons/hicolor/ (assets/CMakeLists.txt).
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon ApplicationIcon(const QString& programFolder)
{
    QIcon files;
    for (const QString& data : InstalledDataFolders(programFolder)) {
        // The ".." is resolved as text: a data folder /usr/share/borewise gives
        // /usr/share/icons/hicolor.
        const QDir hicolor(QDir::cleanPath(data + QStringLiteral("/../icons/hicolor")));
        for (const int size : IconSizes) {
            const QString path = hicolor.filePath(QStringLiteral("%1x%1/apps/borewise.png").arg(size));
            // Absent sizes are skipped, so the icon stays null when a folder has none, which the
            // checks below rely on.
            if (QFileInfo::exists(path))
                files.addFile(path, QSize(size, size));
        }
        // The first folder with at least one size wins; sizes are not mixed across folders.
        if (!files.isNull())
            break;
    }
    if (files.isNull())
        for (const int size : IconSizes) {
            const QString path = QDir(programFolder).filePath(QStringLiteral("borewise-%1.png").arg(size));
            if (QFileInfo::exists(path))
                files.addFile(path, QSize(size, size));
        }
    return QIcon::fromTheme(QStringLiteral("borewise"), files);
}

void SetDesktopIdentity(const QString& programFolder)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QGuiApplication::setWindowIcon(ApplicationIcon(programFolder));
}

}  // namespace borewise::ui
