// Two windows in one process playing a network game on 127.0.0.1: moves
// shown on both boards, each person's clicks only for his own row, a
// take-back asked and declined or agreed, a connection dropped and the
// game resumed, and strangers that connect to the host with garbage, a
// wrong code or nothing at all.
#include <QTcpSocket>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"
#include "net_play.h"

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
    void init() { SetDelayScale(0); }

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
            said = start->Host ? QStringLiteral("host %1").arg(start->Port)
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
};

QTEST_MAIN(NetGameTest)
#include "test_net_game.moc"
