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
// `offscreen`, and a system that speaks `locale`.
QProcessEnvironment Environment(const QString& home, bool offscreen,
                                const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
          "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), locale);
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

// Settings in `home` that remember `language` as chosen in the menu.
bool Remember(const QString& home, const QString& language) {
    QFile settings(home + QStringLiteral("/.config/talvoro/talvoro.conf"));
    return QDir().mkpath(home + QStringLiteral("/.config/talvoro")) &&
           settings.open(QIODevice::WriteOnly) &&
           settings.write("[General]\nlanguage=" + language.toUtf8() + "\n") > 0;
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

    // --lang chooses the language of the answer, before Qt too, over the
    // one remembered from the menu; a code the program does not know is a
    // mistake, told on the standard error in the language it would speak.
    void theLanguageAskedForOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("remembered");  // "language" in the settings
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // the start of what it prints
        QTest::addColumn<QString>("err");
        QTest::newRow("kk") << QStringList{"--lang", "kk", "--help"} << "" << 0
                            << QStringLiteral("Қолданылуы: talvoro") << "";
        QTest::newRow("en, after the usage, with =") << QStringList{"--help", "--lang=en"} << ""
                                                     << 0 << QStringLiteral("Usage: talvoro") << "";
        QTest::newRow("remembered")
            << QStringList{"--help"} << "en" << 0 << QStringLiteral("Usage: talvoro") << "";
        QTest::newRow("over the remembered one")
            << QStringList{"--lang", "ru", "--help"} << "kk" << 0
            << QStringLiteral("Использование: talvoro") << "";
        QTest::newRow("unknown") << QStringList{"--lang", "de"} << "" << 2 << ""
                                 << QStringLiteral("talvoro: --lang знает только kk, en и ru");
        QTest::newRow("missing, in the remembered language")
            << QStringList{"--lang"} << "kk" << 2 << ""
            << QStringLiteral("talvoro: --lang тек kk, en және ru");
        QTest::newRow("the version is the same") << QStringList{"--lang", "kk", "--version"} << ""
                                                 << 0 << QStringLiteral("talvoro 1.") << "";
    }

    void theLanguageAskedForOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, remembered);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QString home = dir_.filePath(QStringLiteral("lang-") + QTest::currentDataTag());
        if (!remembered.isEmpty()) {
            QVERIFY(Remember(home, remembered));
        }
        QProcess program;
        program.setProcessEnvironment(Environment(home, false));
        program.start(kProgram, arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        const QString complained = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
        QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
                 qPrintable(complained));
    }

    // Before any language was chosen the program speaks the system's, when
    // it is one of its own; a language once chosen wins over the system's.
    void theSystemLanguageOnTheFirstStart_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("begins");
        QTest::newRow("Kazakh") << "kk_KZ.UTF-8"
                                << "" << QStringLiteral("Қолданылуы: talvoro");
        QTest::newRow("English") << "en_GB.UTF-8"
                                 << "" << QStringLiteral("Usage: talvoro");
        QTest::newRow("Russian") << "ru_RU.UTF-8"
                                 << "" << QStringLiteral("Использование");
        QTest::newRow("another") << "de_DE.UTF-8"
                                 << "" << QStringLiteral("Использование");
        QTest::newRow("none") << "C"
                              << "" << QStringLiteral("Использование");
        QTest::newRow("chosen before") << "en_US.UTF-8"
                                       << "ru" << QStringLiteral("Использование");
    }

    void theSystemLanguageOnTheFirstStart() {
        QFETCH(QString, locale);
        QFETCH(QString, remembered);
        QFETCH(QString, begins);
        const QString home = dir_.filePath(QStringLiteral("system-") + QTest::currentDataTag());
        if (!remembered.isEmpty()) {
            QVERIFY(Remember(home, remembered));
        }
        QProcess program;
        program.setProcessEnvironment(Environment(home, false, locale));
        program.start(kProgram, {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(said.startsWith(begins), qPrintable(said));
    }

    // An option neither the program nor Qt knows, and a start without any
    // display: one line on the standard error, nothing on the output, and
    // the status, never an abort.
    void mistakesEndWithOneLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        const QString noDisplay = QStringLiteral(
            "talvoro: нет экрана, на котором открыть окно: DISPLAY и WAYLAND_DISPLAY не заданы "
            "или недоступны.\n");
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << 2
            << QStringLiteral(
                   "talvoro: неизвестный параметр «--bogus»; --help расскажет больше.\n");
        QTest::newRow("unknown short option, with a value")
            << QStringList{"-x=1"} << 2
            << QStringLiteral("talvoro: неизвестный параметр «-x=1»; --help расскажет больше.\n");
        QTest::newRow("in the language asked for")
            << QStringList{"--lang", "en", "--bogus"} << 2
            << QStringLiteral("talvoro: unknown option “--bogus”; --help tells more.\n");
        QTest::newRow("after Qt's options")
            << QStringList{"-style", "fusion", "-reverse", "--nope"} << 2
            << QStringLiteral(
                   "talvoro: неизвестный параметр «--nope»; "
                   "--help расскажет больше.\n");
        QTest::newRow("no display") << QStringList{} << 1 << noDisplay;
        QTest::newRow("no display, with Qt's options")
            << QStringList{"-style", "fusion", "--lang=ru"} << 1 << noDisplay;
        QTest::newRow("no display, in Kazakh")
            << QStringList{"--lang", "kk"} << 1
            << QStringLiteral(
                   "talvoro: терезені ашатын экран жоқ: DISPLAY және WAYLAND_DISPLAY "
                   "берілмеген немесе қолжетімсіз.\n");
    }

    void mistakesEndWithOneLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, line);
        QProcess program;
        program.setProcessEnvironment(Environment(dir_.filePath("mistakes"), false));
        program.start(kProgram, arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), line);
        QVERIFY(program.readAllStandardOutput().isEmpty());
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
