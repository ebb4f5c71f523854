#pragma once
// Telling the user about picture files that cannot be read. The program goes on without such a
// picture; the user hears once in a run which file could not be read from which folder, however
// many windows try it.

#include "core/Platform.h"

#include <QStringList>

namespace borewise {

// The message naming each of `paths` (full file paths) with its folder.
QString UnreadablePicturesMessage(const QStringList& paths);

class PictureNotices {
public:
    // Shows one message box naming the files of `unreadable` the user has not been told about;
    // nothing when there are none.
    void Tell(Platform& platform, const QStringList& unreadable);
    bool Told(const QString& path) const { return told_.contains(path); }

private:
    QStringList told_;
};

}  // namespace borewise
