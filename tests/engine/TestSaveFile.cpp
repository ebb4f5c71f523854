// Writing a file whole or not at all: a failed write (full disk, directory, a writer that gives
// up, a process killed part way) leaves the old file as it was and no temporary file beside it.

#include "core/SaveFile.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

namespace {

const QByteArray OldBytes = "the old file\n";

// A file that cannot be opened reads as "<missing>", so a lost file is not taken for an empty one;
// writesAndReplaces ends with a save of zero bytes and needs that difference.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The QFile closes when the function returns, so the bytes are flushed to the file before the
// caller tries to overwrite it.
void WriteOld(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(OldBytes), OldBytes.size());
}

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot also
// breaks the comparison.
QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void writesAndReplaces();
    void failedWriterKeepsOldFile();
    void directoryTarget();
    void readOnlyFolder();
    void fullDisk();
    void killedWriteKeepsOldFile();
};

void TestSaveFile::writesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    // Five bytes go into a new file, fourteen replace five, then none replace fourteen. The last
    // save would show old bytes if the file were overwritten without being cut short.
    for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second, longer"), QByteArray()}) {
        const SaveResult result = SaveFileAtomically(path, bytes);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(Contents(path), bytes);
        QCOMPARE(Files(dir.path()), QStringList{u"report.pdf"_s});
    }
}

void TestSaveFile::failedWriterKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    WriteOld(path);
    // The writer has already put 15 bytes on the device when it returns false, so the save must
    // drop them and hand the writer's own reason back unchanged.
    const SaveResult result = SaveFileAtomically(path, [](QIODevice& device, QString& reason) {
        device.write("half a new file");
        reason = u"the page could not be drawn"_s;
        return false;
    });
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, u"the page could not be drawn"_s);
    QCOMPARE(Contents(path), OldBytes);
    QCOMPARE(Files(dir.path()), QStringList{u"report.pdf"_s});
}

void TestSaveFile::directoryTarget()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"report.pdf"_s));
    const SaveResult result = SaveFileAtomically(dir.filePath(u"report.pdf"_s), QByteArray("new"));
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, qt_error_string(EISDIR));  // "Is a directory", in the language of the locale
    QVERIFY(QFileInfo(dir.filePath(u"report.pdf"_s)).isDir());
}

void TestSaveFile::readOnlyFolder()
{
    if (::geteuid() == 0)
        QSKIP("root writes into any folder");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    WriteOld(path);
    // Only the folder loses its write bit; report.pdf itself stays writable. The save must still
    // be refused, and not fall back to writing straight into the old file.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const SaveResult result = SaveFileAtomically(path, QByteArray("new"));
    // Write access comes back before the checks, because a failed check returns at once and
    // QTemporaryDir could then not delete the folder's contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, u"Permission denied"_s);
    QCOMPARE(Contents(path), OldBytes);
}

void TestSaveFile::fullDisk()
{
    SmallDisk disk(64);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString path = disk.filePath(u"report.pdf"_s);
    const QByteArray tooBig(1 << 20, 'x');

    SaveResult result = SaveFileAtomically(path, tooBig);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, u"No space left on device"_s);
    QCOMPARE(disk.entries(), QStringList{});

    // The same save again, now with an old file in place: the first round must leave the disk
    // empty, this one must leave just the old file.
    WriteOld(path);
    result = SaveFileAtomically(path, tooBig);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, u"No space left on device"_s);
    QCOMPARE(Contents(path), OldBytes);
    QCOMPARE(disk.entries(), QStringList{u"report.pdf"_s});
}

// A child process starts to overwrite the file and is ended by SIGTERM half way through.
void TestSaveFile::killedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    WriteOld(path);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // The child must not return from this block: it would run the remaining checks a second time
    // and delete the temporary folder the parent still needs.
    if (child == 0) {
        ::signal(SIGTERM, SIG_DFL);  // not the test framework's handler
        SaveFileAtomically(path, [](QIODevice& device, QString&) {
            device.write(QByteArray(100000, 'n'));
            ::kill(::getpid(), SIGTERM);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child that outlived its own signal would reach _exit(0) and count as a normal exit, so
    // this proves that the save was really cut off inside the writer.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    QCOMPARE(Contents(path), OldBytes);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "TestSaveFile.moc"
