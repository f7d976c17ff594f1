// Two windows in one process playing a network game on 127.0.0.1: moves
// shown on both boards, each person's clicks only for his own row, a
// take-back asked and declined or agreed, a connection dropped and the
// game resumed, and strangers that connect to the host with garbage, a
// wrong code or nothing at all; a game left by a killed program offered
// again at the next start, and a word that ends the game in its result.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"
#include "kept_game.h"
#include "net_keyed_hash.h"
#include "net_play.h"
#include "net_resume_file.h"
#include "private_home.h"
#include "safe_file.h"
#include "saved_game.h"
#include "time_control_tag.h"

namespace {

const QString kCode = QStringLiteral("482913");

// The host on the lower row, the joiner on the upper one, playing.
struct TNetWindows {
    TNetWindows() {
        host.show();
        joiner.show();
    }
    bool Connect() {
        if (!host.NetPlay()->Host(1, 0, kCode, QHostAddress::LocalHost)) {
            return false;
        }
        joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), host.NetPlay()->Port(), kCode);
        return QTest::qWaitFor([this] { return BothPlaying(); });
    }
    bool BothPlaying() const { return host.NetPlay()->Playing() && joiner.NetPlay()->Playing(); }
    // `form` clicks its `row`'s cell and the other window shows the move.
    bool Play(TForm1& form, int row, int number) {
        const int32_t top = form.MoveTop();
        Click(row == 1 ? LowerCell(form, number) : UpperCell(form, number));
        TForm1& other = &form == &host ? joiner : host;
        return form.MoveTop() == top + 1 &&
               QTest::qWaitFor([&] { return other.MoveTop() == top + 1; });
    }
    bool SameGame() const {
        return std::vector<TMoveRecord>(host.History().begin() + 1,
                                        host.History().begin() + host.MoveTop()) ==
               std::vector<TMoveRecord>(joiner.History().begin() + 1,
                                        joiner.History().begin() + joiner.MoveTop());
    }

    TForm1 host;
    TForm1 joiner;
};

// Answers the question that `form`'s network game shows, once it shows.
bool Answer(TForm1& form, QMessageBox::StandardButton button) {
    if (!QTest::qWaitFor([&] { return form.NetPlay()->Question() != nullptr; })) {
        return false;
    }
    QTest::mouseClick(form.NetPlay()->Question()->button(button), Qt::LeftButton);
    return true;
}

bool Told(const TForm1& form, const QString& text) {
    return QTest::qWaitFor([&] { return form.NetPlay()->Notices().contains(text); });
}

// A port nobody listens on now.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The clocks the killed program's game stood at, ten minutes each at the
// start: player 1 used 88 s, player 2 none yet.
constexpr int64_t kKeptClockMs[3] = {0, 512000, 600000};

// What a program killed during a network game left on the disk: the kept
// game of three moves on a clock, and the resume record of `side`.
void LeaveKilledGame(bool host, quint16 port) {
    TGame game;
    game.SetPlayComputer(false);
    TTimeControl control;
    QVERIFY(ReadTimeControlTag("600", control));
    game.SetTimeControl(control);
    game.Play(1, 7);
    game.Play(2, 3);
    game.Play(1, 5);
    TClockState clocks = game.ClockNow();
    clocks.RemainingMs[1] = kKeptClockMs[1];
    game.SetClockAfterLastMove(clocks);
    QString why;
    QVERIFY(QDir().mkpath(QFileInfo(KeptGamePath()).absolutePath()));
    QVERIFY(WriteFileWhole(KeptGamePath(), KeptGameText(game, "2027.01.04"), why));
    TRemoteResume resume;
    resume.Host = host;
    resume.Address = host ? "" : "127.0.0.1";
    resume.Port = port;
    resume.Side = host ? 1 : 2;
    resume.Friend = "Аскар";
    KeepNetGame(resume);
}

// The program's start: the kept game restored, then the network game's turn.
struct TStartedForm {
    TStartedForm() {
        form.show();
        form.RestoreSession();
    }
    // Gives the offer `code` (empty: declines it).
    bool AnswerOffer(const QString& code) {
        if (!QTest::qWaitFor([this] { return form.NetPlay()->ResumeOffer() != nullptr; })) {
            return false;
        }
        QDialog* offer = form.NetPlay()->ResumeOffer();
        auto* buttons = offer->findChild<QDialogButtonBox*>();
        if (code.isEmpty()) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::No), Qt::LeftButton);
        } else {
            QTest::keyClicks(offer->findChild<QLineEdit*>(QStringLiteral("code")), code);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Yes), Qt::LeftButton);
        }
        return QTest::qWaitFor([this, offer] { return form.NetPlay()->ResumeOffer() != offer; });
    }
    TForm1 form;
};

// A stranger's raw connection to the host.
struct TStranger {
    explicit TStranger(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
    bool Connected() { return socket.waitForConnected(5000); }
    bool Closed() {
        return QTest::qWaitFor(
            [this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
    QTcpSocket socket;
};

}  // namespace

class NetGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(home_)); }
    void init() {
        SetDelayScale(0);
        ForgetNetGame();
    }

    void theCommandLineAsksForANetworkGame_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("mistake");   // CommandLineAnswer ends the program
        QTest::addColumn<QString>("asked");  // "host PORT" or "join ADDRESS PORT CODE", "" none
        QTest::newRow("nothing") << QStringList{} << false << "";
        QTest::newRow("host") << QStringList{"--host"} << false << "host 0";
        QTest::newRow("host, a port") << QStringList{"--host", "6000"} << false << "host 6000";
        QTest::newRow("host, =") << QStringList{"--host=6001"} << false << "host 6001";
        QTest::newRow("host, then the language")
            << QStringList{"--host", "--lang", "en"} << false << "host 0";
        QTest::newRow("join") << QStringList{"--join", "10.0.0.5:53891", "--code", "123456"}
                              << false << "join 10.0.0.5 53891 123456";
        QTest::newRow("join, IPv6")
            << QStringList{"--join", "[::1]:7000", "--code=9"} << false << "join ::1 7000 9";
        QTest::newRow("a port out of range") << QStringList{"--host", "70000"} << true << "";
        QTest::newRow("not a port") << QStringList{"--host", "x1"} << true << "";
        QTest::newRow("join without a code") << QStringList{"--join", "h:1"} << true << "";
        QTest::newRow("join without a port")
            << QStringList{"--join", "h", "--code", "1"} << true << "";
        QTest::newRow("both") << QStringList{"--host", "--join", "h:1", "--code", "1"} << true
                              << "";
        QTest::newRow("a code alone") << QStringList{"--code", "1"} << true << "";
        QTest::newRow("host with the code of his game")
            << QStringList{"--host", "6002", "--code", "77"} << false << "host 6002 77";
        QTest::newRow("host with an empty code")
            << QStringList{"--host", "6002", "--code", ""} << true << "";
    }

    void theCommandLineAsksForANetworkGame() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, mistake);
        QFETCH(QString, asked);
        std::vector<std::string> words{"talvoro"};
        for (const QString& argument : arguments) {
            words.push_back(argument.toStdString());
        }
        std::vector<const char*> argv;
        for (const std::string& word : words) {
            argv.push_back(word.c_str());
        }
        const int argc = static_cast<int>(argv.size());
        const std::optional<TCommandLineAnswer> answer = CommandLineAnswer(argc, argv.data());
        QCOMPARE(answer.has_value(), mistake);
        if (mistake) {
            QCOMPARE(answer->Status, 2);
            QVERIFY(answer->Error);
            return;
        }
        const std::optional<TNetStart> start = NetStartArgument(argc, argv.data());
        QString said;
        if (start) {
            said = start->Host
                       ? QStringLiteral("host %1%2")
                             .arg(start->Port)
                             .arg(start->Code.empty()
                                      ? QString()
                                      : QStringLiteral(" ") + QString::fromStdString(start->Code))
                       : QStringLiteral("join %1 %2 %3")
                             .arg(QString::fromStdString(start->Address))
                             .arg(start->Port)
                             .arg(QString::fromStdString(start->Code));
        }
        QCOMPARE(said, asked);
    }

    void twoWindowsPlayEachHisOwnRow() {
        TNetWindows windows;
        QVERIFY(windows.Connect());
        // The joiner's click in his own row out of turn, and the host's in
        // the joiner's row, are no moves.
        Click(UpperCell(windows.joiner, 3));
        QCOMPARE(windows.joiner.MoveTop(), 1);
        QVERIFY(windows.Play(windows.host, 1, 7));
        Click(UpperCell(windows.host, 3));
        QCOMPARE(windows.host.MoveTop(), 2);
        QVERIFY(windows.Play(windows.joiner, 2, 3));
        QVERIFY(windows.Play(windows.host, 1, 5));
        QVERIFY(windows.SameGame());
        QCOMPARE(PositionOf(*windows.joiner.Board), PositionOf(*windows.host.Board));
    }

    void aTakeBackAskedWaitsForThePeersAnswer() {
        TNetWindows windows;
        QVERIFY(windows.Connect());
        QVERIFY(windows.Play(windows.host, 1, 7));
        QVERIFY(windows.Play(windows.joiner, 2, 3));
        QVERIFY(windows.Play(windows.host, 1, 5));

        windows.host.mnBackClick();  // Ctrl+Z asks the peer
        QCOMPARE(windows.host.MoveTop(), 4);
        QVERIFY(Answer(windows.joiner, QMessageBox::No));
        QVERIFY(Told(windows.host, QStringLiteral("Соперник не согласился вернуть ход.")));
        QCOMPARE(windows.host.MoveTop(), 4);
        QCOMPARE(windows.joiner.MoveTop(), 4);

        windows.host.mnBackClick();
        QVERIFY(Answer(windows.joiner, QMessageBox::Yes));
        QVERIFY(QTest::qWaitFor([&] { return windows.host.MoveTop() == 3; }));
        QCOMPARE(windows.joiner.MoveTop(), 3);
        QVERIFY(windows.Play(windows.host, 1, 9));  // the host moves again
        QVERIFY(windows.SameGame());
    }

    void aDroppedConnectionResumesTheGameWhereItStood() {
        TNetWindows windows;
        QVERIFY(windows.Connect());
        QVERIFY(windows.Play(windows.host, 1, 7));
        QVERIFY(windows.Play(windows.joiner, 2, 3));
        for (QTcpSocket* socket : windows.joiner.NetPlay()->findChildren<QTcpSocket*>()) {
            socket->abort();
        }
        QVERIFY(QTest::qWaitFor([&] { return !windows.host.NetPlay()->Playing(); }));
        QVERIFY(!windows.joiner.NetPlay()->Playing());
        // Neither may move while the other cannot hear it; both keep the game.
        Click(LowerCell(windows.host, 5));
        QCOMPARE(windows.host.MoveTop(), 3);
        QCOMPARE(windows.joiner.MoveTop(), 3);

        windows.joiner.NetPlay()->Reconnect();
        QVERIFY(QTest::qWaitFor([&] { return windows.BothPlaying(); }));
        QVERIFY(Told(windows.joiner, QStringLiteral("Связь восстановлена: партия продолжается.")));
        QVERIFY(windows.Play(windows.host, 1, 5));
        QVERIFY(windows.SameGame());
    }

    void strangersLeaveTheHostsGameUnharmed() {
        TNetWindows windows;
        QVERIFY(windows.host.NetPlay()->Host(1, 0, kCode, QHostAddress::LocalHost));
        const quint16 port = windows.host.NetPlay()->Port();
        // One connects and says nothing, and stays.
        TStranger silent(port);
        QVERIFY(silent.Connected());
        // Bytes that are no line of the game, a line of 10 MB, a move
        // before the handshake: each is refused and its connection closed.
        for (const QByteArray& bytes :
             {QByteArray(5000, '\x01') + "\n", QByteArray(10 * 1024 * 1024, 'a'),
              QByteArray("move 1 7 0 9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9/0,0/0,0/1\n")}) {
            TStranger stranger(port);
            QVERIFY(stranger.Connected());
            stranger.socket.write(bytes);
            QVERIFY(stranger.Closed());
        }
        // A joiner with a wrong code is refused and told so.
        TForm1 wrong;
        wrong.NetPlay()->Join(QStringLiteral("127.0.0.1"), port, QStringLiteral("111111"));
        QVERIFY(Told(wrong, QStringLiteral("Код не подошёл.")));
        QVERIFY(!windows.host.NetPlay()->Playing());
        QCOMPARE(windows.host.MoveTop(), 1);

        // The friend joins after them and plays; one more who comes now is busy.
        windows.joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), port, kCode);
        QVERIFY(QTest::qWaitFor([&] { return windows.BothPlaying(); }));
        QVERIFY(windows.Play(windows.host, 1, 7));
        TStranger late(port);
        QVERIFY(late.Connected());
        QVERIFY(late.Closed());
        QVERIFY(late.socket.readAll().startsWith("error busy"));
        QVERIFY(windows.Play(windows.joiner, 2, 4));
        QVERIFY(windows.SameGame());
        QVERIFY(windows.BothPlaying());
    }

    void aGameLeftUnfinishedIsOfferedAgainAtTheStart() {
        const quint16 port = FreePort();
        LeaveKilledGame(true, port);
        QFile record(KeptNetGamePath());
        QVERIFY(record.open(QIODevice::ReadOnly));
        QVERIFY(!record.readAll().contains(kCode.toUtf8()));  // the code is not kept

        TStartedForm host;
        host.form.NetPlay()->OfferResume();
        QVERIFY(QTest::qWaitFor([&] { return host.form.NetPlay()->ResumeOffer() != nullptr; }));
        const QString asked = host.form.NetPlay()->ResumeOffer()->findChild<QLabel*>()->text();
        QVERIFY2(
            asked.contains(QStringLiteral("«Аскар»")) && asked.contains(QStringLiteral("ход 4")),
            qPrintable(asked));
        // The code given again hosts the game again.
        QVERIFY(host.AnswerOffer(kCode));
        QVERIFY(host.form.NetPlay()->Active());
        QCOMPARE(host.form.NetPlay()->Port(), port);

        // The friend, still waiting, comes back to the game where it stood.
        TForm1 joiner;
        joiner.show();
        joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), port, kCode);
        QVERIFY(QTest::qWaitFor([&] { return joiner.NetPlay()->Playing(); }));
        QVERIFY(Told(host.form, QStringLiteral("Связь восстановлена: партия продолжается.")));
        QCOMPARE(joiner.MoveTop(), 4);
        // The clocks as the host's kept game left them: the joiner's own,
        // to move, has run a little since the host's start.
        QCOMPARE(joiner.Driver().Clock().RemainingMs(1), kKeptClockMs[1]);
        const int64_t toMove = joiner.Driver().Clock().RemainingMs(2);
        QVERIFY2(toMove <= kKeptClockMs[2] && toMove > kKeptClockMs[2] - 60000,
                 qPrintable(QString::number(toMove)));
        Click(UpperCell(joiner, 4));
        QVERIFY(QTest::qWaitFor([&] { return host.form.MoveTop() == 5; }));
        QCOMPARE(PositionOf(*joiner.Board), PositionOf(*host.form.Board));
    }

    void aDeclinedOfferLeavesTheKeptGameOnTheBoard() {
        LeaveKilledGame(false, FreePort());
        TStartedForm joiner;
        joiner.form.NetPlay()->OfferResume();
        QVERIFY(joiner.AnswerOffer(QString()));
        QVERIFY(!joiner.form.NetPlay()->Active());
        QVERIFY(!QFile::exists(KeptNetGamePath()));
        QCOMPARE(joiner.form.MoveTop(), 4);
        // Both rows are this board's people: the upper row's move is a click.
        Click(UpperCell(joiner.form, 4));
        QCOMPARE(joiner.form.MoveTop(), 5);
    }

    void theCommandLineOfTheSameGameResumesItWithoutAsking_data() {
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("asked");
        QTest::newRow("host, the game's code") << true << kCode << false;
        // Nothing of the code is kept: the host's code is the one it gives now.
        QTest::newRow("host, a code of its choice") << true << QStringLiteral("111111") << false;
        QTest::newRow("host, no code") << true << QString() << true;
        QTest::newRow("joiner, the game's code") << false << kCode << false;
    }

    void theCommandLineOfTheSameGameResumesItWithoutAsking() {
        QFETCH(bool, host);
        QFETCH(QString, code);
        QFETCH(bool, asked);
        const quint16 port = FreePort();
        LeaveKilledGame(host, port);
        TStartedForm started;
        TNetStart start;
        start.Host = host;
        start.Port = port;
        start.Address = "127.0.0.1";
        start.Code = code.toStdString();
        started.form.NetPlay()->StartFromCommandLine(start);
        QCOMPARE(started.form.NetPlay()->ResumeOffer() != nullptr, asked);
        QCOMPARE(started.form.NetPlay()->Active(), !asked);
        QCOMPARE(started.form.MoveTop(), 4);
        if (asked) {
            QVERIFY(started.AnswerOffer(QString()));
        }
    }

    void aResignationEndsTheGameInItsResultOnBothBoards() {
        BoxAnswerer boxes(QStringLiteral("OK"));
        TNetWindows windows;
        QVERIFY(windows.Connect());
        QVERIFY(windows.Play(windows.host, 1, 7));
        QVERIFY(QFile::exists(KeptNetGamePath()));
        windows.joiner.NetPlay()->Resign();
        QVERIFY(QTest::qWaitFor([&] { return boxes.texts.size() >= 2; }));
        QCOMPARE(boxes.texts, (QStringList{QStringLiteral("Победил игрок №1"),
                                           QStringLiteral("Победил игрок №1")}));
        QVERIFY(windows.host.Board->Finished);
        QVERIFY(windows.joiner.Board->Finished);
        QVERIFY(!QFile::exists(KeptNetGamePath()));  // nothing to resume
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(NetGameTest)
#include "test_net_game.moc"
