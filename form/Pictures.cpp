/*
 * Words and shows the notice about unreadable pictures: Tell filters out the paths it has shown
 * before, and the message names one file in a sentence or several in a list.
 */
#include "form/Pictures.h"

#include <QFileInfo>

namespace borewise {

using namespace Qt::StringLiterals;

namespace {

QString FileAndFolder(const QString& path)
{
    const QFileInfo file(path);
    return u"\""_s + file.fileName() + u"\" from the folder "_s + file.absolutePath() + u'/';
}

}  // namespace

QString UnreadablePicturesMessage(const QStringList& paths)
{
    if (paths.size() == 1)
        return u"Could not read the picture "_s + FileAndFolder(paths.first()) +
               u".\nThe program goes on without it."_s;
    QString text = u"Could not read these pictures:"_s;
    for (const QString& path : paths)
        text += u"\n"_s + FileAndFolder(path);
    return text + u"\nThe program goes on without them."_s;
}

void PictureNotices::Tell(Platform& platform, const QStringList& unreadable)
{
    QStringList fresh;
    for (const QString& path : unreadable) {
        // The second test drops a path that occurs twice in the same list.
        if (!told_.contains(path) && !fresh.contains(path))
            fresh << path;
    }
    if (fresh.isEmpty())
        return;
    // Recorded before the box opens, so a call made while it is open does not repeat the notice.
    told_ += fresh;
    platform.MessageBox(UnreadablePicturesMessage(fresh), u"Tarvell Borewise"_s, MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace borewise
