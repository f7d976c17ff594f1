// The real program as a child process: what it answers on its command line
// without a display, and copies started with one home.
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
};

QTEST_GUILESS_MAIN(ProgramRunsTest)
#include "test_program_runs.moc"
