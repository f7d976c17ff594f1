// The writer every file of the program goes through: a real write and
// replace, and every system call it makes failing in turn. After a failure
// the old file must be byte for byte as it was, no temporary file may be
// left beside it, and the reason must name the cause.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <string>

#include "safe_file.h"

namespace {

// Which call fails, and how: the `nth` call of that kind fails with `error`.
struct TInjected {
    QByteArray call;  // "open", "write", "fsync", "close", "rename", "fchmod", "stat"
    int nth = 0;
    int error = 0;
    size_t maxWrite = 0;     // when not 0, a write takes at most this many bytes
    int interruptEvery = 0;  // when not 0, every so many calls fail with EINTR first
};

TInjected injected;
QMap<QByteArray, int> calls;  // made so far, by kind
int interrupted = 0;

// True when this call is to fail; errno is then set.
bool Fails(const char* call) {
    const int nth = ++calls[call];
    if (injected.interruptEvery > 0 && ++interrupted % injected.interruptEvery == 0) {
        --calls[call];  // made again, as the same call
        errno = EINTR;
        return true;
    }
    if (injected.call == call && injected.nth == nth) {
        errno = injected.error;
        return true;
    }
    return false;
}

int FakeOpen(const char* path, int flags, mode_t mode) {
    // The folder's own open for its flush is not one that may fail here.
    if ((flags & O_DIRECTORY) == 0 && Fails("open")) {
        return -1;
    }
    return ::open(path, flags, mode);
}

ssize_t FakeWrite(int fd, const void* data, size_t size) {
    if (Fails("write")) {
        return -1;
    }
    return ::write(fd, data, injected.maxWrite > 0 ? std::min(size, injected.maxWrite) : size);
}

int FakeFsync(int fd) {
    return Fails("fsync") ? -1 : ::fsync(fd);
}

int FakeClose(int fd) {
    if (injected.call == "close" && calls["close"] + 1 == injected.nth) {
        ++calls["close"];
        ::close(fd);  // as Linux does: the descriptor is gone all the same
        errno = injected.error;
        return -1;
    }
    ++calls["close"];
    return ::close(fd);
}

int FakeRename(const char* from, const char* to) {
    return Fails("rename") ? -1 : ::rename(from, to);
}

int FakeStat(const char* path, struct stat* info) {
    return Fails("stat") ? -1 : ::stat(path, info);
}

int FakeFchmod(int fd, mode_t mode) {
    return Fails("fchmod") ? -1 : ::fchmod(fd, mode);
}

const TFileSystemCalls kFakeCalls{FakeOpen,   FakeWrite, FakeFsync, FakeClose,
                                  FakeRename, ::unlink,  FakeStat,  FakeFchmod};

// The writer with the fake calls in place for one scope.
class TFakeCalls {
public:
    explicit TFakeCalls(TInjected faults) {
        injected = std::move(faults);
        calls.clear();
        interrupted = 0;
        SetFileCalls(&kFakeCalls);
    }
    ~TFakeCalls() { SetFileCalls(nullptr); }
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

mode_t Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

mode_t Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A text larger than one write may take, so that a write can fail midway.
std::string NewText() {
    std::string text;
    for (int i = 0; text.size() < 20000; ++i) {
        text += "1. 87(10) 87(10) 2. 22 99(22) {" + std::to_string(i) + "}\n";
    }
    return text;
}

}  // namespace

class SafeFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        for (const QString& name : Entries()) {
            QFile::remove(Path(name));
        }
    }

    void aNewFileGetsTheBytesAndTheUsualPermissions() {
        const std::string text = NewText();
        QString why;
        QVERIFY2(WriteFileWhole(Path("new.pgn"), text, why), qPrintable(why));
        QCOMPARE(Bytes(Path("new.pgn")), QByteArray::fromStdString(text));
        QCOMPARE(Mode(Path("new.pgn")), mode_t(0666 & ~Umask()));
        QCOMPARE(Entries(), QStringList{"new.pgn"});
    }

    // The replaced file keeps its permissions; a link stays a link and the
    // file it points to gets the bytes.
    void aReplacedFileKeepsItsPermissionsAndLinks() {
        Put(Path("old.pgn"), "old bytes\n");
        QVERIFY(QFile::setPermissions(Path("old.pgn"), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(Path("old.pgn"), Path("link.pgn")));
        QString why;
        QVERIFY2(WriteFileWhole(Path("link.pgn"), "new bytes\n", why), qPrintable(why));
        QVERIFY(QFileInfo(Path("link.pgn")).isSymLink());
        QCOMPARE(Bytes(Path("old.pgn")), QByteArray("new bytes\n"));
        QCOMPARE(Mode(Path("old.pgn")), mode_t(0600));
        QCOMPARE(Entries(), (QStringList{"link.pgn", "old.pgn"}));
    }

    // Writes that take a few bytes at a time, and calls cut short by a
    // signal, still give the whole file.
    void shortWritesAndInterruptedCallsAreContinued() {
        Put(Path("old.pgn"), "old bytes\n");
        const std::string text = NewText();
        TInjected faults;
        faults.maxWrite = 997;
        faults.interruptEvery = 3;
        TFakeCalls fake(faults);
        QString why;
        QVERIFY2(WriteFileWhole(Path("old.pgn"), text, why), qPrintable(why));
        QCOMPARE(Bytes(Path("old.pgn")), QByteArray::fromStdString(text));
        QVERIFY(calls["write"] > 20);
        QVERIFY(interrupted > 10);
        QCOMPARE(Entries(), QStringList{"old.pgn"});
    }

    void aFailedCallLeavesTheOldFileAsItWas_data() {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("Файл не удалось записать: на диске нет места.");
        const QString io =
            QStringLiteral("Файл не удалось записать: ошибка ввода-вывода на диске.");
        QTest::newRow("first write, disk full") << QByteArray("write") << 1 << ENOSPC << full;
        QTest::newRow("third write, disk full") << QByteArray("write") << 3 << ENOSPC << full;
        QTest::newRow("write, quota")
            << QByteArray("write") << 2 << EDQUOT
            << QStringLiteral("Файл не удалось записать: исчерпана дисковая квота.");
        QTest::newRow("write, I/O error") << QByteArray("write") << 1 << EIO << io;
        QTest::newRow("fsync, I/O error") << QByteArray("fsync") << 1 << EIO << io;
        QTest::newRow("fsync, disk full") << QByteArray("fsync") << 1 << ENOSPC << full;
        QTest::newRow("close, I/O error") << QByteArray("close") << 1 << EIO << io;
        QTest::newRow("rename, I/O error") << QByteArray("rename") << 1 << EIO << io;
        QTest::newRow("rename onto a folder")
            << QByteArray("rename") << 1 << EISDIR << QStringLiteral("Это папка, а не файл.");
        QTest::newRow("create, no permission") << QByteArray("open") << 1 << EACCES
                                               << QStringLiteral("Нет прав на запись в папку «%1».")
                                                      .arg(QDir::toNativeSeparators(dir_.path()));
        QTest::newRow("create, read-only file system")
            << QByteArray("open") << 1 << EROFS
            << QStringLiteral("Файл не удалось записать: диск доступен только для чтения.");
        QTest::newRow("permissions, not allowed")
            << QByteArray("fchmod") << 1 << EPERM << QStringLiteral("Файл защищён от записи.");
        QTest::newRow("write, another cause")
            << QByteArray("write") << 1 << EMFILE
            << QStringLiteral("Файл не удалось записать: %1.")
                   .arg(QString::fromLocal8Bit(std::strerror(EMFILE)));
    }

    void aFailedCallLeavesTheOldFileAsItWas() {
        QFETCH(QByteArray, call);
        QFETCH(int, nth);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QByteArray old;
        for (int i = 0; i < 500; ++i) {
            old += "[Event \"old game " + QByteArray::number(i) + "\"]\n";
        }
        Put(Path("games.pgn"), old);
        QVERIFY(QFile::setPermissions(Path("games.pgn"), QFile::ReadOwner | QFile::WriteOwner));
        TInjected faults;
        faults.call = call;
        faults.nth = nth;
        faults.error = error;
        faults.maxWrite = 4096;  // several writes, as on a nearly full disk
        QString why;
        {
            TFakeCalls fake(faults);
            QVERIFY(!WriteFileWhole(Path("games.pgn"), NewText(), why));
            QVERIFY2(calls[call] >= nth, "the failing call was never made");
        }
        QCOMPARE(why, reason);
        QCOMPARE(Bytes(Path("games.pgn")), old);
        QCOMPARE(Mode(Path("games.pgn")), mode_t(0600));
        QCOMPARE(Entries(), QStringList{"games.pgn"});
    }

    // A new file that cannot be written leaves nothing behind.
    void aFailedNewFileLeavesNoFile() {
        QString why;
        {
            TInjected faults;
            faults.call = "write";
            faults.nth = 1;
            faults.error = ENOSPC;
            TFakeCalls fake(faults);
            QVERIFY(!WriteFileWhole(Path("new.pgn"), "bytes\n", why));
        }
        QCOMPARE(why, QStringLiteral("Файл не удалось записать: на диске нет места."));
        QCOMPARE(Entries(), QStringList());
    }

    // Failures of the real system, where the reason depends on the folder.
    void realFailuresNameTheFolder() {
        QString why;
        QVERIFY(!WriteFileWhole(Path("missing/new.pgn"), "bytes\n", why));
        QCOMPARE(why,
                 QStringLiteral("Папки «%1» нет.").arg(QDir::toNativeSeparators(Path("missing"))));
        QVERIFY(!WriteFileWhole(QStringLiteral("/proc/new.pgn"), "bytes\n", why));
        QCOMPARE(why, QStringLiteral("В папке «/proc» нельзя создавать файлы."));
        QDir().mkpath(Path("folder.pgn"));
        QVERIFY(!WriteFileWhole(Path("folder.pgn"), "bytes\n", why));
        QCOMPARE(why, QStringLiteral("Это папка, а не файл."));
        QCOMPARE(Entries(), QStringList{"folder.pgn"});
        QCOMPARE(QDir(Path("folder.pgn")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(SafeFileTest)
#include "test_safe_file.moc"
