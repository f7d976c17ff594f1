// Finding a game on the local network, with the host and the finder both
// on loopback addresses and the finder's queries sent there only: the host found
// with its name and port and gone once it stops, the datagrams of a
// stranger that do not read ignored, the join box's list filling the
// address, the window's own host found while it waits and silent once
// it stops, and a port already taken no reason not to host.
#include <QLineEdit>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QtTest>

#include "app_test_support.h"
#include "net_dialogs.h"
#include "net_discovery.h"
#include "net_play.h"
#include "net_session.h"

namespace {

TAnnouncedGame TournamentGame() {
    TNetConfig config;
    config.Name = "Айгерим";
    config.Setup.HostSide = 2;
    config.Setup.Rules = "tournament";
    config.Setup.TimeControl = "300+5";
    return AnnouncedGame(config, 53001);
}

// A finder that asks the answerer on `port` of 127.0.0.1 only, when told
// to, on a clock the test moves.
TFinderSetup LoopbackFinder(quint16 port, const int64_t* nowMs) {
    TFinderSetup setup;
    setup.Targets = [port] {
        return std::vector<TUdpTarget>{{QHostAddress(QHostAddress::LocalHost), port}};
    };
    setup.Bind = QHostAddress::LocalHost;
    setup.Clock = [nowMs] { return *nowMs; };
    setup.QueryEveryMs = 0;
    return setup;
}

// No socket is bound to `port` of `address` any more: none answers there.
bool NobodyHears(const QHostAddress& address, quint16 port) {
    QUdpSocket probe;
    return probe.bind(address, port, QAbstractSocket::DontShareAddress);
}

// An address of this computer's own that no other program uses: a host
// there hears the finders on the usual port without sharing it.
QHostAddress OwnLoopbackAddress() {
    QRandomGenerator& random = *QRandomGenerator::global();
    return QHostAddress(
        QStringLiteral("127.77.%1.%2").arg(random.bounded(1, 250)).arg(random.bounded(1, 250)));
}

}  // namespace

class NetDiscoveryTest : public QObject {
    Q_OBJECT

private slots:
    void theHostIsFoundUntilItStops() {
        TGameAnswerer host([] { return std::optional<TAnnouncedGame>(TournamentGame()); }, nullptr);
        QVERIFY(host.Start(QHostAddress::LocalHost, 0));
        int64_t nowMs = 0;
        TGameFinder finder(nullptr, LoopbackFinder(host.Port(), &nowMs));
        QSignalSpy changed(&finder, &TGameFinder::Changed);
        QVERIFY(finder.Start());
        QVERIFY(QTest::qWaitFor([&] { return finder.Games().size() == 1; }));
        const TFoundGame& found = finder.Games().front();
        QCOMPARE(found.Address, std::string("127.0.0.1"));
        QCOMPARE(found.Game, TournamentGame());
        QCOMPARE(found.Game.Name, std::string("Айгерим"));
        QCOMPARE(found.Game.Port, 53001);

        // Still there while it answers.
        nowMs = 5000;
        finder.Query();
        QVERIFY(QTest::qWaitFor([&] { return finder.Games().front().HeardMs == 5000; }));
        nowMs = 11000;
        finder.Query();
        QCOMPARE(finder.Games().size(), size_t{1});

        // Stopped, it hears no more queries, and is gone a few seconds on.
        const quint16 port = host.Port();
        host.Stop();
        QVERIFY(NobodyHears(QHostAddress::LocalHost, port));
        const int changes = changed.count();
        nowMs = 12001;
        finder.Query();
        QVERIFY(finder.Games().empty());
        QCOMPARE(changed.count(), changes + 1);
    }

    void theWindowsHostIsFoundWhileItWaits() {
        const QHostAddress address = OwnLoopbackAddress();
        TForm1 form;
        if (!form.NetPlay()->Host(2, 0, QStringLiteral("482913"), address)) {
            QSKIP("no loopback address beside 127.0.0.1 on this computer");
        }
        int64_t nowMs = 0;
        TFinderSetup setup = LoopbackFinder(kDiscoveryPort, &nowMs);
        setup.Targets = [address] { return std::vector<TUdpTarget>{{address, kDiscoveryPort}}; };
        TGameFinder finder(nullptr, setup);
        QVERIFY(finder.Start());
        QVERIFY(QTest::qWaitFor([&] { return !finder.Games().empty(); }));
        const TFoundGame& found = finder.Games().front();
        QCOMPARE(QString::fromStdString(found.Address), address.toString());
        QCOMPARE(found.Game.Port, int32_t{form.NetPlay()->Port()});
        QCOMPARE(found.Game.HostSide, 2);
        QVERIFY(!found.Game.Name.empty());

        // Disconnected, it answers no more. (Whether anybody still holds
        // the port can't be asked: other tests' hosts share it.)
        const int32_t port = found.Game.Port;
        form.NetPlay()->Disconnect();
        nowMs = 1000;
        finder.Query();
        QTest::qWait(300);
        for (const TFoundGame& game : finder.Games()) {
            QVERIFY(game.Game.Port != port || game.HeardMs < 1000);
        }
        nowMs = TFoundGames::kKeepMs + 1;
        finder.Query();
        QVERIFY(finder.Games().empty());
    }

    void datagramsThatDoNotReadAreIgnored() {
        int64_t nowMs = 0;
        TGameFinder finder(nullptr, LoopbackFinder(9, &nowMs));  // nobody answers there
        QVERIFY(finder.Start());
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress::LocalHost, 0));
        const QByteArray answer = "talvoro-game 1 port 7000 side 1 rules program time - name ";
        const QByteArray datagrams[] = {
            "garbage", QByteArray(300, '\xff'),
            "talvoro-game 1 port 0 side 1 rules program time - name Eve", "talvoro-find 1",
            // Over the size: read whole it would not be read; cut to the
            // limit it would look like an answer.
            answer + QByteArray(600, 'x'),
            QByteArray::fromStdString(FormatGameAnswer(TournamentGame())),  // the one to read
        };
        for (const QByteArray& datagram : datagrams) {
            QCOMPARE(stranger.writeDatagram(datagram, QHostAddress::LocalHost, finder.Port()),
                     qint64(datagram.size()));
        }
        // Loopback keeps the order: the good one comes last.
        QVERIFY(QTest::qWaitFor([&] { return !finder.Games().empty(); }));
        QCOMPARE(finder.Games().size(), size_t{1});
        QCOMPARE(finder.Games().front().Game, TournamentGame());
    }

    void theJoinBoxListsTheGamesAndFillsTheAddress() {
        TGameAnswerer host([] { return std::optional<TAnnouncedGame>(TournamentGame()); }, nullptr);
        QVERIFY(host.Start(QHostAddress::LocalHost, 0));
        int64_t nowMs = 0;
        const TFinderSetup finder = LoopbackFinder(host.Port(), &nowMs);
        QStringList shown;
        OnNextBox([&shown](QWidget* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("foundGames"));
            if (QTest::qWaitFor([list] { return list->topLevelItemCount() == 1; })) {
                QTreeWidgetItem* item = list->topLevelItem(0);
                for (int column = 0; column < list->columnCount(); ++column) {
                    shown << item->text(column);
                }
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(item).center());
                // The code is still the person's to type.
                auto* code = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (code != nullptr && code->text().isEmpty()) {
                    QTest::keyClicks(code, QStringLiteral("482913"));
                }
            }
            qobject_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<TJoinChoice> choice = AskJoinChoice(nullptr, QString(), &finder);
        QCOMPARE(shown, (QStringList{"Айгерим", "нижним рядом, ходите первым", "турнирные", "300+5",
                                     "127.0.0.1:53001"}));
        QVERIFY(choice.has_value());
        QCOMPARE(choice->Host, QStringLiteral("127.0.0.1"));
        QCOMPARE(choice->Port, quint16(53001));
        QCOMPARE(choice->Code, QStringLiteral("482913"));
    }

    void aTakenPortIsNoReasonNotToHost() {
        TGameAnswerer first([] { return std::optional<TAnnouncedGame>(); }, nullptr);
        QVERIFY(first.Start(QHostAddress::LocalHost, 0));
        TGameAnswerer second([] { return std::optional<TAnnouncedGame>(); }, nullptr);
        QVERIFY(second.Start(QHostAddress::LocalHost, first.Port()));  // two hosts share it

        // A program that keeps the finders' port to itself: the game is
        // hosted all the same, only not found.
        QUdpSocket keeper;
        if (!keeper.bind(QHostAddress::LocalHost, kDiscoveryPort,
                         QAbstractSocket::DontShareAddress)) {
            QSKIP("the finders' port is in use on this computer");
        }
        TForm1 form;
        QVERIFY(form.NetPlay()->Host(1, 0, QStringLiteral("482913"), QHostAddress::LocalHost));
        QVERIFY(form.NetPlay()->Port() != 0);
    }
};

QTEST_MAIN(NetDiscoveryTest)
#include "test_net_discovery.moc"
