#pragma once
// A tiny filesystem for tests of full-disk failures: a tmpfs of a few kilobytes mounted on a
// temporary folder. Mounting needs root; without it (or where the container forbids mounts)
// isMounted() is false and the test skips.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace borewise::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = folder_.isValid()
            && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return mounted_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QStringList entries() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

}  // namespace borewise::test
