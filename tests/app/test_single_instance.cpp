// One copy for each home, in one process: the lock and the request to
// show the window, answered or not, and what a copy that runs beside
// another keeps apart from it.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

#include "app_test_support.h"
#include "delay.h"
#include "kept_apart.h"
#include "kept_game.h"
#include "private_home.h"
#include "single_instance.h"

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    QString Path(const QString& name) const { return home_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateHome(home_));
        QDir().mkpath(Path("run"));
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", Path("run").toUtf8());
    }

    // The request of a copy that comes while the first one's window is
    // still being made is answered once the window is there, and the window
    // comes forward; then the lock is free again for the next first copy.
    void aLaterCopyIsAnsweredOnceTheWindowIsThere() {
        const QString folder = Path("answered");
        std::atomic<int> later{-1};
        {
            TSingleInstance first(folder);
            QCOMPARE(first.Start(1000), TSingleInstance::EStart::Only);
            QVERIFY(first.ServerName().startsWith(Path("run")));
            std::thread asking([&] {
                TSingleInstance second(folder);
                later = static_cast<int>(second.Start(10000));
            });
            QTest::qWait(300);
            const bool waited = later == -1;
            QWidget window;
            window.showMinimized();
            first.Serve(&window);
            QTRY_VERIFY_WITH_TIMEOUT(later != -1, 10000);
            asking.join();
            QVERIFY(waited);
            QCOMPARE(later.load(), static_cast<int>(TSingleInstance::EStart::Shown));
            QVERIFY(window.isVisible());
            QVERIFY(!window.isMinimized());
        }
        TSingleInstance next(folder);
        QCOMPARE(next.Start(1000), TSingleInstance::EStart::Only);
    }

    // The lock is held, and nobody answers (the first copy's thread is the
    // one asking, as if it hung): the later copy runs beside it. Another
    // data folder is another copy altogether.
    void aCopyThatDoesNotAnswerIsRunBeside() {
        const QString folder = Path("silent");
        TSingleInstance first(folder);
        QCOMPARE(first.Start(1000), TSingleInstance::EStart::Only);
        QElapsedTimer timer;
        timer.start();
        TSingleInstance second(folder);
        QCOMPARE(second.Start(400), TSingleInstance::EStart::Beside);
        QVERIFY(timer.elapsed() >= 400);
        TSingleInstance elsewhere(Path("elsewhere"));
        QCOMPARE(elsewhere.Start(1000), TSingleInstance::EStart::Only);
        QVERIFY(elsewhere.ServerName() != first.ServerName());
    }

    // A copy beside another is told so, keeps its game in a file of its
    // own and leaves the window's place to the first copy.
    void aCopyBesideAnotherIsToldAndKeepsApart() {
        SetDelayScale(0);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(folder.startsWith(home_.path()));
        const QString usual = KeptGamePath();
        QDir().mkpath(folder);
        {
            QFile file(usual);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the first copy's game\n");
        }
        QSettings().setValue(QStringLiteral("windowPos"), QPoint(11, 22));

        TSingleInstance first(folder);
        QCOMPARE(first.Start(1000), TSingleInstance::EStart::Only);
        TSingleInstance second(folder);
        BoxAnswerer answerer(QStringLiteral("OK"));
        QVERIFY(StartThisCopy(second));
        const QString own = QDir(folder).filePath(
            QStringLiteral("kept-game-%1.pgn").arg(QCoreApplication::applicationPid()));
        QCOMPARE(KeptGamePath(), own);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].startsWith(
                     QStringLiteral("Программа уже запущена, но не отвечает.\n")),
                 qPrintable(answerer.texts[0]));
        QVERIFY(answerer.texts[0].contains(own));
        {
            TForm1 form;
            form.RestoreSession();
            form.show();
            Click(LowerCell(form, 3));
            form.move(form.pos() + QPoint(40, 30));
            form.hide();
        }
        SetKeptGameFileOverride(QString());
        SetWindowPlaceKept(true);
        QVERIFY(Bytes(own).contains("TalvoroMoves"));
        QCOMPARE(Bytes(usual), QByteArray("the first copy's game\n"));
        QCOMPARE(QSettings().value(QStringLiteral("windowPos")).toPoint(), QPoint(11, 22));
        QCOMPARE(KeptGamePath(), usual);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
