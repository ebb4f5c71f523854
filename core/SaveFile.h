#pragma once
// Writing a whole file so that a failure never leaves half of it: the bytes go to a temporary
// file beside the target, which replaces the target only once it is completely on disk.

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace borewise {

// What became of a write: ok, or the system's reason ("No space left on device",
// "Permission denied", "Is a directory", ...), with the target as it was before.
struct SaveResult {
    bool ok = false;
    QString reason;
};

// Writes bytes to path. Either the old file (or none) or the complete new one exists
// afterwards, also when the program is killed part way; a failed write leaves no temporary file.
SaveResult SaveFileAtomically(const QString& path, const QByteArray& bytes);

// The same for content produced by write, which writes into the device it is given and returns
// false (with the device's error, or a reason of its own in reason) when it could not. Nothing
// is renamed over the target unless write returned true and every write reached the disk. The
// device is unbuffered, so that each write meets the disk's error itself: write in large pieces,
// with WriteAll.
SaveResult SaveFileAtomically(const QString& path, const std::function<bool(QIODevice&, QString& reason)>& write);

// Writes all of bytes, going on after a short write; false when the device refuses the rest,
// with the system's reason in the device's errorString().
bool WriteAll(QIODevice& device, const QByteArray& bytes);

}  // namespace borewise
