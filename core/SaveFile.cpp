#include "core/SaveFile.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cerrno>

namespace borewise {

namespace {

SaveResult Failed(const QString& reason) { return {false, reason}; }

// QSaveFile words a directory target in its own way; the system's text is the one users know.
bool IsDirectory(const QString& path) { return QFileInfo(path).isDir(); }

}  // namespace

SaveResult SaveFileAtomically(const QString& path, const std::function<bool(QIODevice&, QString& reason)>& write)
{
    if (IsDirectory(path))
        return Failed(qt_error_string(EISDIR));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(file.errorString());
    QString reason;
    if (!write(file, reason)) {
        if (reason.isEmpty())
            reason = file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    if (!file.commit())
        return Failed(file.errorString());
    return {true, {}};
}

SaveResult SaveFileAtomically(const QString& path, const QByteArray& bytes)
{
    return SaveFileAtomically(path, [&bytes](QIODevice& device, QString&) { return WriteAll(device, bytes); });
}

// A write that fills the disk part way reports the part it wrote and no error; the next one
// meets the error and says why.
bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace borewise
