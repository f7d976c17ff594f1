// The real program as a child process: what it answers on its command line
// without a display, and copies started with one home. (A first copy that
// does not answer is tested in test_single_instance.cpp and by the
// end-to-end test, which can answer the box the second copy shows.)
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(TALVORO_PROGRAM);

// The program's environment: a home of its own, no display at all unless
// `offscreen`.
QProcessEnvironment Environment(const QString& home, bool offscreen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME",
                             "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    if (offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    return environment;
}

// Starts the program in `home` and waits until it has played `clicks`
// (see TALVORO_TEST_CLICKS in main.cpp): its window is up and plays, no
// box stands in the way.
bool StartPlaying(QProcess& program, const QString& home, const QString& clicks) {
    QProcessEnvironment environment = Environment(home, true);
    environment.insert(QStringLiteral("TALVORO_TEST_CLICKS"), clicks);
    program.setProcessEnvironment(environment);
    program.start(kProgram, {});
    if (!program.waitForStarted()) {
        return false;
    }
    QByteArray said;
    const QByteArray expected = "clicked " + clicks.toUtf8() + '\n';
    while (!said.contains(expected) && program.waitForReadyRead(30000)) {
        said += program.readAllStandardOutput();
    }
    return said.contains(expected);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

QString DataFolder(const QString& home) {
    return home + QStringLiteral("/.local/share/talvoro/talvoro");
}

}  // namespace

class ProgramRunsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void theUsageAndTheVersionNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("begins");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QStringLiteral("Использование: talvoro");
        QTest::newRow("-h") << QStringList{"-h"} << QStringLiteral("Использование: talvoro");
        QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("talvoro 1.");
        QTest::newRow("after a Qt option")
            << QStringList{"-style", "fusion", "--help"} << QStringLiteral("Использование");
    }

    void theUsageAndTheVersionNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, begins);
        QProcess program;
        program.setProcessEnvironment(Environment(dir_.filePath("no-display"), false));
        program.start(kProgram, arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(said.startsWith(begins), qPrintable(said));
        QVERIFY(said.endsWith('\n'));
        QVERIFY(program.readAllStandardError().isEmpty());
    }

    // A second copy with the same home hands over to the first and ends
    // with status 0, before its window would play; the first plays on, its
    // kept game untouched. Another home is another copy.
    void aSecondCopyWithTheSameHomeHandsOverToTheFirst() {
        const QString home = dir_.filePath(QStringLiteral("one-home"));
        QProcess first;
        QVERIFY(StartPlaying(first, home, QStringLiteral("3")));
        const QString kept = DataFolder(home) + QStringLiteral("/kept-game.pgn");
        const QByteArray before = Bytes(kept);
        QVERIFY(before.contains("TalvoroMoves"));

        QProcess second;
        QProcessEnvironment environment = Environment(home, true);
        environment.insert(QStringLiteral("TALVORO_TEST_CLICKS"), QStringLiteral("5"));
        second.setProcessEnvironment(environment);
        second.start(kProgram, {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.readAllStandardOutput().contains("clicked"));
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(Bytes(kept), before);
        QCOMPARE(QDir(DataFolder(home)).entryList({QStringLiteral("kept-game*")}),
                 QStringList{QStringLiteral("kept-game.pgn")});

        QProcess elsewhere;
        QVERIFY(StartPlaying(elsewhere, dir_.filePath(QStringLiteral("other-home")),
                             QStringLiteral("4")));
        elsewhere.kill();
        elsewhere.waitForFinished();
        first.kill();
        first.waitForFinished();
    }

    // A copy killed leaves its lock file; the next start plays all the same.
    void aLockLeftByAKilledCopyIsNoHindrance() {
        const QString home = dir_.filePath(QStringLiteral("killed-home"));
        QProcess first;
        QVERIFY(StartPlaying(first, home, QStringLiteral("2")));
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(DataFolder(home) + QStringLiteral("/talvoro.lock")));
        QProcess again;
        QVERIFY(StartPlaying(again, home, QStringLiteral("6")));
        again.kill();
        again.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(ProgramRunsTest)
#include "test_program_runs.moc"
