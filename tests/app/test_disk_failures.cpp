// The window when the disk fails it: a save that cannot be written says
// why and leaves the old file whole; the kept game that cannot be written
// is said once and play goes on; a settings file survives a full disk; and
// the file dialogs start only in a plain folder of the user's, remembered
// only once a file there was saved or opened.
//
// Every file lives under a temporary home.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "app_test_support.h"
#include "delay.h"
#include "kept_game.h"
#include "private_home.h"
#include "safe_file.h"
#include "settings_store.h"
#include "user_folder.h"

namespace {

// The system's calls, but every write of a new file's bytes fails with
// ENOSPC while `diskFull` is set.
bool diskFull = false;
int failedWrites = 0;

ssize_t WriteUnlessFull(int fd, const void* data, size_t size) {
    if (diskFull) {
        ++failedWrites;
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

TFileSystemCalls FullDiskCalls() {
    TFileSystemCalls calls = SystemFileCalls();
    calls.Write = WriteUnlessFull;
    return calls;
}

class TFullDisk {
public:
    TFullDisk() : calls_(FullDiskCalls()) {
        diskFull = true;
        failedWrites = 0;
        SetFileCalls(&calls_);
    }
    ~TFullDisk() {
        diskFull = false;
        SetFileCalls(nullptr);
    }

private:
    TFileSystemCalls calls_;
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

// Answers the next file dialog with `path` (cancels when empty), and
// remembers the folder it showed first.
class FileDialogAnswerer : public QObject {
public:
    explicit FileDialogAnswerer(QString path) : path_(std::move(path)) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    QString shownFolder;

private:
    void Poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        timer_.stop();
        shownFolder = dialog->directory().absolutePath();
        if (path_.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path_);
        QMetaObject::invokeMethod(dialog, "accept");
    }

    QString path_;
    QTimer timer_;
};

// A tmpfs of 64 KB of its own, mounted for one test and unmounted on every
// way out; only the superuser may mount.
class TSmallDisk {
public:
    explicit TSmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TSmallDisk() {
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
    }
    bool Mounted() const { return mounted_; }

    // Fills the disk up, then frees `pages` pages of 4 KB again.
    bool FillLeaving(int pages) {
        const QString fill = QFile::decodeName(folder_) + QStringLiteral("/fill");
        const int fd = ::open(QFile::encodeName(fill).constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray page(4096, 'x');
        while (::write(fd, page.constData(), static_cast<size_t>(page.size())) > 0) {
        }
        off_t size = ::lseek(fd, 0, SEEK_END);
        const bool ok = ::ftruncate(fd, size - pages * 4096) == 0;
        ::close(fd);
        return ok;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

}  // namespace

class DiskFailuresTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    QString Path(const QString& name) const { return home_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(home_)); }

    void init() {
        SetDelayScale(0);
        QFile::remove(KeptGamePath());
        QSettings().clear();
    }

    // A save onto a file on a full disk: the old file stays whole, and the
    // notice says why.
    void aSaveOntoAFullDiskSaysWhyAndKeepsTheOldFile() {
        const QString path = Path("games.pgn");
        Put(path, QByteArray(17030, 'g'));
        TForm1 form;
        Click(LowerCell(form, 3));
        BoxAnswerer answerer;
        {
            TFullDisk full;
            QVERIFY(!form.SaveGameFile(path));
        }
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Партию не удалось сохранить в файл «games.pgn».\n"
                                            "Файл не удалось записать: на диске нет места.")});
        QCOMPARE(Bytes(path), QByteArray(17030, 'g'));
        QCOMPARE(QDir(home_.path()).entryList({QStringLiteral("games.pgn*")}),
                 QStringList{QStringLiteral("games.pgn")});
    }

    // The kept game on a full disk: play goes on, the person is told once,
    // the last kept file stays as it was, and a later write that succeeds
    // keeps the game again.
    void aKeptGameThatCannotBeWrittenIsSaidOnceAndPlayGoesOn() {
        TForm1 form;
        form.RestoreSession();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Click(LowerCell(form, 2));
        const QByteArray kept = Bytes(KeptGamePath());
        QVERIFY(kept.contains("TalvoroMoves"));
        BoxAnswerer answerer;
        {
            TFullDisk full;
            Click(LowerCell(form, 5));
            QCOMPARE(form.MoveTop(), 5);
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(answerer.texts[0],
                     QStringLiteral("Игру не удалось сохранить на диск.\n"
                                    "Файл не удалось записать: на диске нет места.\n"
                                    "Игра продолжается, но после закрытия программы её последние "
                                    "ходы пропадут."));
            Click(LowerCell(form, 7));
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(failedWrites >= 3);
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(Bytes(KeptGamePath()), kept);
        }
        form.N9->trigger();  // any change is kept
        QVERIFY(Bytes(KeptGamePath()).contains("[TalvoroMoves \"1-2 2-"));
        QVERIFY(Bytes(KeptGamePath()) != kept);
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(QDir(QFileInfo(KeptGamePath()).absolutePath())
                     .entryList({QStringLiteral("kept-game*")}),
                 QStringList{QStringLiteral("kept-game.pgn")});
    }

    // A window not yet shown (the first keep comes with the remembered
    // level, before the window is up) tells it once it shows.
    void aKeptGameNotWrittenBeforeTheWindowShowsIsSaidOnceItShows() {
        TForm1 form;
        BoxAnswerer answerer;
        {
            TFullDisk full;
            form.RestoreSession();
            Click(LowerCell(form, 4));
            QTest::qWait(20);
            QVERIFY(answerer.texts.isEmpty());
        }
        form.show();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].startsWith(QStringLiteral("Игру не удалось сохранить")));
    }

    // QSettings, on a disk with room for its lock file and none for the
    // settings, puts an empty file in place and reports no error; the
    // settings must come through as they were. Needs a small disk of its
    // own: the superuser mounts one.
    void settingsOnAFullDiskKeepWhatTheyHeld() {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs the superuser");
        }
        const QString folder = Path("small");
        TSmallDisk disk(folder);
        if (!disk.Mounted()) {
            QSKIP("a tmpfs cannot be mounted here");
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        const QString file = QSettings().fileName();
        QVERIFY(file.startsWith(folder));
        QVERIFY(StoreSetting(QStringLiteral("level"), QStringLiteral("5")));
        QVERIFY(StoreSetting(QStringLiteral("windowPos"), QPoint(10, 20)));
        const QByteArray before = Bytes(file);
        QVERIFY(disk.FillLeaving(1));
        const bool stored = StoreSetting(QStringLiteral("lastFolder"), QString(300, 'f'));
        const QByteArray after = Bytes(file);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("settings"));
        QVERIFY(!stored);
        QCOMPARE(after, before);
    }

    void onlyPlainFoldersOfTheUserAreDialogFolders_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("plain");
        QDir().mkpath(Path("mine"));
        Put(Path("a-file"), "x");
        QFile::link(QStringLiteral("/proc"), Path("link-to-proc"));
        QFile::link(Path("mine"), Path("link-to-mine"));
        QTest::newRow("/proc") << QStringLiteral("/proc") << false;
        QTest::newRow("/proc/self") << QStringLiteral("/proc/self") << false;
        QTest::newRow("/sys") << QStringLiteral("/sys") << false;
        QTest::newRow("/dev") << QStringLiteral("/dev") << false;
        QTest::newRow("/dev/pts") << QStringLiteral("/dev/pts") << false;
        QTest::newRow("a link to /proc") << Path("link-to-proc") << false;
        QTest::newRow("a file") << Path("a-file") << false;
        QTest::newRow("a missing folder") << Path("missing") << false;
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("the home folder") << home_.path() << true;
        QTest::newRow("a folder of the user's") << Path("mine") << true;
        QTest::newRow("a link to it") << Path("link-to-mine") << true;
        if (::geteuid() != 0) {
            QDir().mkpath(Path("read-only"));
            QFile::setPermissions(Path("read-only"), QFile::ReadOwner | QFile::ExeOwner);
            QTest::newRow("a read-only folder") << Path("read-only") << false;
            QTest::newRow("the root folder") << QStringLiteral("/") << false;
        }
    }

    void onlyPlainFoldersOfTheUserAreDialogFolders() {
        QFETCH(QString, folder);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainUserFolder(folder), plain);
        QCOMPARE(DialogStartFolder(folder), plain ? folder : QDir::homePath());
    }

    // The save dialog starts in the home folder, not in a remembered /proc;
    // a folder is remembered once a save there has succeeded, not before.
    void theDialogFolderIsRememberedOnlyAfterASave() {
        QSettings().setValue(QStringLiteral("lastFolder"), QStringLiteral("/proc"));
        QDir().mkpath(Path("games"));
        TForm1 form;
        Click(LowerCell(form, 3));
        {
            FileDialogAnswerer dialog(Path("games/first.pgn"));
            BoxAnswerer answerer;
            TFullDisk full;
            form.SaveClick();
            QCOMPARE(dialog.shownFolder, home_.path());
            QCOMPARE(answerer.texts.size(), 1);
        }
        QCOMPARE(QSettings().value(QStringLiteral("lastFolder")).toString(),
                 QStringLiteral("/proc"));
        {
            FileDialogAnswerer dialog(Path("games/second.pgn"));
            form.SaveClick();
            QCOMPARE(dialog.shownFolder, home_.path());
        }
        QVERIFY(QFile::exists(Path("games/second.pgn")));
        QCOMPARE(QSettings().value(QStringLiteral("lastFolder")).toString(), Path("games"));
        FileDialogAnswerer dialog{QString()};
        BoxAnswerer yes;  // to end the game in progress
        form.OpenClick();
        QCOMPARE(dialog.shownFolder, Path("games"));
    }
};

QTEST_MAIN(DiskFailuresTest)
#include "test_disk_failures.moc"
