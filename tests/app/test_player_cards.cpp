// The players in view: a card beside each row with the player's name, his
// base, his tuz, his clock and the mark of his turn; the opened game's
// event, date and result under the upper card; the title under review.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"
#include "engine_seat.h"
#include "game_line.h"
#include "net_play.h"
#include "plain_tool_tip.h"
#include "player_card.h"
#include "player_panel.h"
#include "seat_name.h"

namespace {

// A club game of 61 moves that White won, with every tag of place and time.
const char* const kClubGame = R"([Event "Клубный турнир"]
[Site "Алматы"]
[Date "2026.12.20"]
[Round "3"]
[White "Айгерим Нурланова"]
[Black "Данияр Сейтказиев"]
[Result "1-0"]

1. 21(10) 21(10) 2. 99 45 3. 34(12) 12 4. 91(14) 25 5. 57 92 6. 47(28) 91X
7. 93(44) 26 8. 72 15 9. 91(46) 49 10. 61 12 11. 57 56 12. 71(48) 93(21)
13. 93(54) 85 14. 46 47 15. 88 69 16. 63(58) 82(35) 17. 82(70) 67 18. 67 67
19. 89 16 20. 73(72) 23 21. 89 47 22. 98(74) 54(40) 23. 51(78) 96(43) 24. 37 69
25. 23 34 26. 34 23 27. 79 34 28. 92(80) 72 29. 58 23 30. 68 34 31. 83(82) 1-0
)";

// Two moves of an unfinished game between two named players.
const char* const kShortGame = R"([White "Анна"]
[Black "Борис Александрович Константинопольский-Заречный"]
[Result "*"]

1. 21(10) 21(10) *
)";

// Lower 2, upper 9, lower 6, upper 2: the upper row's player claims the
// lower row's cell 2 as his tuz.
const int kTuzGame[] = {2, 9, 6, 2};

void ResizeClient(TForm1& form, QSize client) {
    form.resize(client + (form.size() - form.centralWidget()->size()));
    QTRY_COMPARE(form.centralWidget()->size(), client);
}

const TPlayerCard& Card(const TForm1& form, int32_t player) {
    return *form.Players().Card(player);
}

QStringList Names(const TForm1& form) {
    return {Card(form, 1).Shown().Name, Card(form, 2).Shown().Name};
}

// Each card shows the base and the tuz of the position the game stands at.
bool CountsFollowTheGame(const TForm1& form) {
    const TGameState& position = form.Game().Position();
    for (int32_t player = 1; player <= 2; ++player) {
        const TPlayerCardState& shown = Card(form, player).Shown();
        if (shown.Base != position.Bases[player] || shown.Tuz != position.Tuz[player]) {
            return false;
        }
    }
    return true;
}

}  // namespace

class PlayerCardsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Written(const QString& name, const char* text) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) {
            return {};
        }
        return path;
    }

private slots:
    void init() { SetDelayScale(0); }

    // Nothing chosen, nothing opened: the window is today's at its first
    // size; larger, the cards come, and at the first size again they go.
    void theFirstSizeWithNothingChosenShowsNoCard() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Click(LowerCell(form, 2));
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(Card(form, 1).isHidden() && Card(form, 2).isHidden());
        QVERIFY(form.Players().GameLine()->isHidden());
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        ResizeClient(form, QSize(1200, 756));
        QVERIFY(Card(form, 1).isVisible() && Card(form, 2).isVisible());
        QCOMPARE(Names(form), (QStringList{"Вы", "Компьютер (уровень 1)"}));
        QVERIFY(CountsFollowTheGame(form));
        ResizeClient(form, QSize(800, 504));
        QVERIFY(Card(form, 1).isHidden() && Card(form, 2).isHidden());
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
    }

    // Its names are the way of play's: opened again it looks as it did.
    void aGameSavedHereOpensAgainWithoutCards() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Click(LowerCell(form, 3));
        QTRY_VERIFY(!form.Working());
        const QString path = dir_.filePath("saved.pgn");
        QVERIFY(form.SaveGameFile(path));
        BoxAnswerer yes;
        QVERIFY(form.OpenGameFile(path));
        QCOMPARE(form.MoveTop(), 3);
        QVERIFY(Card(form, 1).isHidden() && Card(form, 2).isHidden());
        QCOMPARE(form.lvRep->geometry(), QRect(685, 0, 115, 504));
        // Larger, the cards name them as the file does; the program's own
        // event and site say nothing, the date stays.
        ResizeClient(form, QSize(1200, 756));
        QCOMPARE(Names(form), (QStringList{"Вы", "Компьютер (уровень 1)"}));
        QVERIFY(!form.Players().LineText().contains(QStringLiteral("Talvoro")));
    }

    void eachWayOfPlayNamesItsPlayers_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("names");  // the lower row's first
        QTest::newRow("the first level") << "" << QStringList{"Вы", "Компьютер (уровень 1)"};
        QTest::newRow("the third") << "middle" << QStringList{"Вы", "Компьютер (уровень 3)"};
        QTest::newRow("the master") << "master" << QStringList{"Вы", "Компьютер (мастер)"};
        QTest::newRow("two people") << "people" << QStringList{"Игрок №1", "Игрок №2"};
        QTest::newRow("two computers")
            << "computers" << QStringList{"Компьютер (мастер)", "Компьютер (уровень 1)"};
    }

    void eachWayOfPlayNamesItsPlayers() {
        QFETCH(QString, choice);
        QFETCH(QStringList, names);
        TForm1 form;
        if (choice == "middle") {
            form.MiddleLevelClick();
        } else if (choice == "master") {
            form.MasterLevelClick();
        } else if (choice == "people") {
            form.N9Click();
        } else if (choice == "computers") {
            form.ComputersItems.at(0)->trigger();  // the master against the first level
        }
        QCOMPARE(Names(form), names);
        QCOMPARE(Card(form, 2).NameLabel()->toolTip(), PlainToolTip(names.at(1)));
        // Two computers are names of their own: their cards show at once.
        QCOMPARE(Card(form, 1).isVisibleTo(&form), choice == "computers");
        if (choice == "computers") {
            form.mnComputersStop->trigger();
        }
    }

    // A name that looks like markup reads as written in its tool tip too.
    void aNameOfMarkupReadsAsWritten() {
        const QString name = QStringLiteral("<b>Бек</b> <img src=\"/etc/x.png\">");
        QTextDocument shown;
        shown.setHtml(PlainToolTip(name));
        QCOMPARE(shown.toPlainText(), name);
    }

    // An engine program plays under its file's name, never a path.
    void anEngineProgramGoesByItsFileName() {
        const TEngineSeat seat("/opt/engines/sower-7", 100, [](std::function<void()>) {});
        QCOMPARE(SeatName(seat), QStringLiteral("Программа sower-7"));
    }

    // Each window names its own player «Вы» and the other the friend.
    void aFriendOnTheNetworkHasACardOfHisOwn() {
        TForm1 host;
        TForm1 joiner;
        host.show();
        joiner.show();
        const QString code = QStringLiteral("482913");
        QVERIFY(host.NetPlay()->Host(1, 0, code, QHostAddress::LocalHost));
        joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), host.NetPlay()->Port(), code);
        QVERIFY(QTest::qWaitFor(
            [&] { return host.NetPlay()->Playing() && joiner.NetPlay()->Playing(); }));
        QCOMPARE(Names(host), (QStringList{"Вы", "Соперник по сети"}));
        QCOMPARE(Names(joiner), (QStringList{"Соперник по сети", "Вы"}));
        QVERIFY(Card(host, 2).isVisible() && Card(joiner, 1).isVisible());
    }

    // White is the player who moved first: the lower row's in a file; the
    // upper row's when, between two people, it began.
    void aFileNamesItsPlayersBesideTheirRows() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.N9Click();
        QVERIFY(form.OpenGameFile(Written("short.pgn", kShortGame)));
        const QString long_ = QStringLiteral("Борис Александрович Константинопольский-Заречный");
        QCOMPARE(Names(form), (QStringList{"Анна", long_}));
        // Named, the cards show at the first size too, two lines each, and
        // the list keeps most of the column.
        for (int32_t player = 1; player <= 2; ++player) {
            QVERIFY(Card(form, player).isVisible());
            QVERIFY(Card(form, player).height() <= 2 * form.fontMetrics().height() + 12);
        }
        QVERIFY(form.lvRep->height() > 504 * 3 / 4);
        QVERIFY(Card(form, 2).geometry().bottom() < form.lvRep->geometry().top());
        QVERIFY(Card(form, 1).geometry().top() > form.lvRep->geometry().bottom());
        // A long name is cut to the card, whole in the tool tip.
        const QLabel* upperName = Card(form, 2).NameLabel();
        QVERIFY(upperName->text().endsWith(QChar(0x2026)));
        QCOMPARE(upperName->toolTip(), PlainToolTip(long_));
        QVERIFY(upperName->fontMetrics().horizontalAdvance(upperName->text()) <=
                upperName->width());

        form.mnBackClick();
        form.mnBackClick();
        QCOMPARE(form.MoveTop(), 1);
        Click(UpperCell(form, 3));  // the upper row begins
        QTRY_VERIFY(!form.Working());
        QCOMPARE(form.History()[1].Player, 2);
        QCOMPARE(Names(form), (QStringList{long_, "Анна"}));
    }

    // The counts follow the game's moves and take-backs, and under review
    // show the reviewed position; the title says which one it is.
    void theBaseAndTuzFollowMovesTakeBacksAndReview() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ResizeClient(form, QSize(1600, 1008));
        form.N9Click();
        int32_t player = 1;
        for (const int number : kTuzGame) {
            Click(player == 1 ? LowerCell(form, number) : UpperCell(form, number));
            QTRY_VERIFY(!form.Working());
            QVERIFY(CountsFollowTheGame(form));
            player = OtherPlayer[player];
        }
        QCOMPARE(Card(form, 2).Shown().Tuz, 2);
        QCOMPARE(Card(form, 2).CountsLabel()->text(),
                 QStringLiteral("База %1 · туз 2").arg(form.Game().Position().Bases[2]));
        QCOMPARE(Card(form, 1).CountsLabel()->text(),
                 QStringLiteral("База %1 · туз —").arg(form.Game().Position().Bases[1]));

        form.mnBackClick();
        QTRY_VERIFY(!form.Working());
        QCOMPARE(Card(form, 2).Shown().Tuz, 0);
        QVERIFY(CountsFollowTheGame(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — ход игрока №2"));

        form.ReviewMoves(1);
        const TGameState& first = form.Game().PositionAfter(1);
        QCOMPARE(Card(form, 1).Shown().Base, first.Bases[1]);
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Talvoro — просмотр: после хода 1 (%1)").arg(RowText(form, 0, 1)));
        QVERIFY(!Card(form, 1).Shown().ToMove && !Card(form, 2).Shown().ToMove);
        form.ReviewMoves(0);
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — просмотр: начало партии"));
        // Back to the game as it stands: whose turn it is again.
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(0));
        QCOMPARE(form.ReviewedMoves(), 1);
        form.lvRep->clearSelection();
        QCOMPARE(form.ReviewedMoves(), -1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvoro — ход игрока №2"));
        QVERIFY(Card(form, 2).Shown().ToMove);
    }

    // The mark goes to whoever is to move; either may begin between two
    // people, and nobody moves in a finished game.
    void theTurnIsMarkedOnItsCard() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ResizeClient(form, QSize(1600, 1008));
        const auto marked = [&form] {
            return QList<bool>{Card(form, 1).Shown().ToMove, Card(form, 2).Shown().ToMove};
        };
        QCOMPARE(marked(), (QList<bool>{true, false}));
        QVERIFY(Card(form, 1).NameLabel()->text().startsWith(QStringLiteral("▶ ")));
        form.N9Click();
        QCOMPARE(marked(), (QList<bool>{false, false}));
        Click(LowerCell(form, 2));
        QTRY_VERIFY(!form.Working());
        QCOMPARE(marked(), (QList<bool>{false, true}));
        QVERIFY(!Card(form, 1).NameLabel()->text().startsWith(QStringLiteral("▶ ")));
        BoxAnswerer yes;  // the game under way is given up
        QVERIFY(form.OpenGameFile(Written("club.pgn", kClubGame)));
        QVERIFY(form.Game().Finished());
        QCOMPARE(marked(), (QList<bool>{false, false}));
    }

    // Turned round, player 1's row is above: so is his card, with the
    // game line under it.
    void theTurnedBoardSwapsTheCards() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ResizeClient(form, QSize(1600, 1008));
        QVERIFY(form.OpenGameFile(Written("club.pgn", kClubGame)));
        const QWidget* line = form.Players().GameLine();
        QCOMPARE(Card(form, 2).geometry().top(), 0);
        QCOMPARE(line->geometry().top(), Card(form, 2).geometry().bottom() + 1);
        QCOMPARE(Card(form, 1).geometry().bottom(), 1007);
        form.mnTurnBoard->trigger();
        QVERIFY(form.Board->Turned());
        QCOMPARE(Card(form, 1).geometry().top(), 0);
        QCOMPARE(line->geometry().top(), Card(form, 1).geometry().bottom() + 1);
        QCOMPARE(Card(form, 2).geometry().bottom(), 1007);
        QCOMPARE(form.lvRep->geometry().top(), line->geometry().bottom() + 1);
        QCOMPARE(form.lvRep->geometry().bottom() + 1, Card(form, 2).geometry().top());
        form.mnTurnBoard->trigger();
    }

    // The opened game's event, site, date and round, and its result with
    // the score, in the line under the upper card.
    void theGameLineSaysWhereWhenAndHowItEnded() {
        TForm1 form;
        QVERIFY(form.OpenGameFile(Written("club.pgn", kClubGame)));
        const TGameState& end = form.Game().Position();
        QCOMPARE(form.Players().LineText(),
                 QStringLiteral("Клубный турнир, Алматы · 2026.12.20 · тур 3\n"
                                "Победа: Айгерим Нурланова · %1 : %2")
                     .arg(end.Bases[1])
                     .arg(end.Bases[2]));
        QVERIFY(end.Bases[1] > 81);
        QVERIFY(form.Players().GameLine()->isVisibleTo(&form));
        // Compact, at the first size: one line, whole in the tool tip.
        QVERIFY(!form.Players().GameLine()->text().contains(QLatin1Char('\n')));
        QCOMPARE(form.Players().GameLine()->toolTip(), PlainToolTip(form.Players().LineText()));
        QVERIFY(form.OpenGameFile(Written("short.pgn", kShortGame)));
        QVERIFY(form.Players().LineText().isEmpty());
        QVERIFY(!form.Players().GameLine()->isVisibleTo(&form));
    }

    void placeAndDateLeaveOutWhatIsUnknown_data() {
        QTest::addColumn<QStringList>("tags");  // name, value, name, value…
        QTest::addColumn<QString>("line");
        QTest::newRow("all four") << QStringList{"Event", "Кубок",      "Site",  "Тараз",
                                                 "Date",  "2026.05.01", "Round", "2.1"}
                                  << "Кубок, Тараз · 2026.05.01 · тур 2.1";
        QTest::newRow("unknown site and date")
            << QStringList{"Event", "Кубок", "Site", "?", "Date", "????.??.??", "Round", "4"}
            << "Кубок · тур 4";
        QTest::newRow("only the site") << QStringList{"Site", "Тараз", "White", "Анна"} << "Тараз";
        QTest::newRow("the program's own")
            << QStringList{"Event", "Talvoro", "Site", "Talvoro", "Date", "2027.01.04"}
            << "2027.01.04";
        QTest::newRow("none") << QStringList{"White", "Анна"} << "";
    }

    void placeAndDateLeaveOutWhatIsUnknown() {
        QFETCH(QStringList, tags);
        QFETCH(QString, line);
        std::vector<TRecordTag> record;
        for (int i = 0; i + 1 < tags.size(); i += 2) {
            record.push_back({tags[i].toStdString(), tags[i + 1].toStdString()});
        }
        QCOMPARE(PlaceAndDateText(record), line);
    }

    void theResultNamesTheWinnerAndTheScore_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("onTime");
        QTest::addColumn<QString>("line");
        QTest::newRow("won") << 2 << false << "Победа: Борис · 78 : 84";
        QTest::newRow("on time") << 1 << true << "Победа по времени: Борис · 78 : 84";
        QTest::newRow("a draw") << 3 << false << "Ничья · 78 : 84";
        QTest::newRow("not known") << 0 << false << "Счёт 78 : 84";
    }

    void theResultNamesTheWinnerAndTheScore() {
        QFETCH(int, result);
        QFETCH(bool, onTime);
        QFETCH(QString, line);
        TResultLine said;
        said.Result = result;
        said.WinnerName = QStringLiteral("Борис");
        said.OnTime = onTime;
        said.Balls[1] = 78;
        said.Balls[2] = 84;
        QCOMPARE(ResultText(said), line);
    }
};

QTEST_MAIN(PlayerCardsTest)
#include "test_player_cards.moc"
