// The game as record files hold it: the record a save writes and an
// opened file gives back, and the kept game that brings every part of the
// game back at the next start.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "random_games.h"
#include "saved_game.h"

namespace {

const std::string kSaveDate = "2026.12.17";

// Everything of the game that the window shows or acts on.
struct TGameFacts {
    std::vector<TMoveRecord> Moves;
    TGameState Position;
    int32_t CurPlayer;
    bool Started, Finished, PlayComputer;
    ELevel Level;
    std::vector<std::string> OpenedTags;
    ERules Rules;
    TTimeControl Control;
    std::vector<TClockState> Clocks;
    int32_t LostOnTime;

    explicit TGameFacts(const TGame& game)
        : Moves(game.History().begin() + 1, game.History().begin() + game.MoveTop()),
          Position(game.Position()),
          CurPlayer(game.CurPlayer()),
          Started(game.GameStarted()),
          Finished(game.Finished()),
          PlayComputer(game.PlayComputer()),
          Level(game.Level()),
          Rules(game.Rules()),
          Control(game.TimeControl()),
          LostOnTime(game.LostOnTime()) {
        for (int32_t moves = 0; moves <= game.Moves(); ++moves) {
            Clocks.push_back(game.ClockAfter(moves));
        }
        // The result is written afresh from the game as it stands.
        for (const TRecordTag& tag : game.OpenedTags()) {
            if (tag.Name != "Result") {
                OpenedTags.push_back(tag.Name + "=" + tag.Value);
            }
        }
    }
    bool operator==(const TGameFacts& other) const {
        return Moves == other.Moves && Position == other.Position && CurPlayer == other.CurPlayer &&
               Started == other.Started && Finished == other.Finished &&
               PlayComputer == other.PlayComputer && Level == other.Level &&
               OpenedTags == other.OpenedTags && Rules == other.Rules && Control == other.Control &&
               Clocks == other.Clocks && LostOnTime == other.LostOnTime;
    }
};

// Written and read back as a file would be.
TGameRecord ThroughText(const TGameRecord& record) {
    std::vector<TGameRecord> games;
    TRecordError error;
    EXPECT_TRUE(ReadGameRecords(WriteGameRecords({record}), games, error)) << error.Message;
    return games.empty() ? TGameRecord{} : games.front();
}

TEST(SavedGameTest, PlayersAreNamedByTheWayOfPlayAndWhoBegan) {
    struct TCase {
        bool computer;
        ELevel level;
        int32_t firstMover;
        const char* white;
        const char* black;
    };
    const TCase cases[] = {
        {true, ELevel::Middle, 1, "Вы", "Компьютер (уровень 3)"},
        {true, ELevel::Master, 1, "Вы", "Компьютер (мастер)"},
        {false, ELevel::Beginner, 1, "Игрок №1", "Игрок №2"},
        {false, ELevel::Beginner, 2, "Игрок №2", "Игрок №1"},
    };
    for (const TCase& c : cases) {
        TGame game;
        game.SetPlayComputer(c.computer);
        game.SetLevel(c.level);
        game.Play(c.firstMover, 4);
        const TGameRecord record = RecordOf(game, kSaveDate);
        EXPECT_EQ(record.Tag("White"), c.white);
        EXPECT_EQ(record.Tag("Black"), c.black);
        EXPECT_EQ(record.Tag("Date"), kSaveDate);
        EXPECT_EQ(record.Result, "*");
    }
}

TEST(SavedGameTest, ASavedGameOpensAsTheSamePositionsForTwoPeople) {
    TGame played;
    played.SetPlayComputer(false);
    played.Play(1, 3);
    played.Play(2, 7);
    played.TakeBack();
    played.Play(1, 5);  // player 1 again: the record gets player 2's pass between
    played.Play(2, 1);
    const TGameRecord record = ThroughText(RecordOf(played, kSaveDate));
    EXPECT_EQ(record.Moves, (std::vector<int32_t>{3, 0, 5, 1}));

    TGame opened;
    TMessage why;
    ASSERT_TRUE(LoadRecord(record, opened, why)) << why;
    EXPECT_EQ(opened.Position(), played.Position());
    EXPECT_FALSE(opened.PlayComputer());
    EXPECT_TRUE(opened.GameStarted());
    EXPECT_EQ(opened.PlayerToMove(), 1);
    // Saved again, the game keeps the tags it was opened with.
    opened.Play(1, 9);
    const TGameRecord again = RecordOf(opened, "2030.01.01");
    EXPECT_EQ(again.Tag("Date"), kSaveDate);
    EXPECT_EQ(again.Tag("White"), "Игрок №1");
}

// A game that went on after the position where the rules end it, as on
// servers that play such positions out: opened whole and finished, saved
// again move for move, and kept only up to the rules' end.
TEST(SavedGameTest, ARecordThatGoesOnAfterTheEndIsOpenedWhole) {
    std::mt19937 random(41);
    TRandomGameOptions options;
    options.MovesAfterEnd = 6;
    TGameRecord record;
    TGameReplay replay;
    while (replay.EndedAfter() < 0) {
        record = ThroughText(MakeRandomGame(random, options));
        replay = TGameReplay();
        for (const int32_t number : record.Moves) {
            replay.Play(number);
        }
    }
    TGame game;
    game.Play(1, 2);
    TMessage why;
    ASSERT_TRUE(LoadRecord(record, game, why)) << why;
    EXPECT_EQ(game.Moves(), static_cast<int32_t>(record.Moves.size()));
    EXPECT_EQ(game.EndedAfter(), game.Moves() - 6);
    EXPECT_NE(StateGameResult(game.PositionAfter(game.EndedAfter())), 0);
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(WriteGameRecords({RecordOf(game, kSaveDate)}), WriteGameRecords({record}));

    TGame restored;
    ASSERT_TRUE(RestoreKeptGame(KeptGameText(game, kSaveDate), restored, why)) << why;
    EXPECT_EQ(restored.Moves(), game.EndedAfter());
    EXPECT_EQ(restored.EndedAfter(), game.EndedAfter());
    EXPECT_EQ(restored.Position(), game.PositionAfter(game.EndedAfter()));
    EXPECT_TRUE(restored.Finished());
}

// Each kept game comes back with every part the window acts on.
TEST(KeptGameTest, EveryPartOfTheGameComesBack) {
    std::vector<TGame*> games;
    TGame againstLevelFive;
    againstLevelFive.SetLevel(ELevel::High);
    againstLevelFive.MarkStarted();
    againstLevelFive.Play(1, 2);
    againstLevelFive.Play(2, 6);

    TGame betweenPeople;  // player 2 began; a move was taken back
    betweenPeople.SetPlayComputer(false);
    betweenPeople.SetLevel(ELevel::Master);
    betweenPeople.MarkStarted();
    betweenPeople.Play(2, 3);
    betweenPeople.Play(1, 4);
    betweenPeople.TakeBack();
    betweenPeople.Play(2, 8);

    TGame onTheClock;  // tournament rules, 5+3, lost on time after three moves
    onTheClock.SetPlayComputer(false);
    onTheClock.SetRules(ERules::Tournament);
    onTheClock.SetTimeControl(SuddenDeath(5, 3));
    int64_t left = 300'000;
    for (const int32_t number : {3, 7, 5}) {
        onTheClock.Play(onTheClock.Moves() % 2 == 0 ? 1 : 2, number);
        TClockState state = onTheClock.ClockNow();
        const int32_t mover = onTheClock.History()[static_cast<size_t>(onTheClock.Moves())].Player;
        state.RemainingMs[mover] = left -= 1'100;  // tenths survive the record
        ++state.Moves[mover];
        onTheClock.SetClockAfterLastMove(state);
    }
    onTheClock.EndOnTime(2, 1);

    TGame interruptedReply;  // the person's move kept alone
    interruptedReply.MarkStarted();
    interruptedReply.Play(1, 7);

    TGame opened;
    TGameRecord record;
    record.SetTag("Event", "Кубок");
    record.SetTag("White", "abeke93");
    record.SetTag("Result", "*");
    record.Moves = {2, 3};
    TMessage why;
    ASSERT_TRUE(LoadRecord(record, opened, why)) << why;

    TGame finished;
    std::mt19937 random(5);
    TGameRecord ended;
    do {
        ended = MakeRandomGame(random);
    } while (ended.Result == "*");
    ASSERT_TRUE(LoadRecord(ended, finished, why)) << why;
    finished.SetPlayComputer(true);
    TGame winningMoveTakenBack;  // open again
    ASSERT_TRUE(LoadRecord(ended, winningMoveTakenBack, why)) << why;
    winningMoveTakenBack.TakeBack();

    for (const TGame* game : {&againstLevelFive, &betweenPeople, &onTheClock, &interruptedReply,
                              &opened, &finished, &winningMoveTakenBack}) {
        const std::string text = KeptGameText(*game, kSaveDate);
        TGame restored;
        ASSERT_TRUE(RestoreKeptGame(text, restored, why)) << why << "\n" << text;
        EXPECT_TRUE(TGameFacts(restored) == TGameFacts(*game)) << text;
    }
}

TEST(KeptGameTest, TextsThisProgramDidNotKeepAreRefusedAndChangeNothing) {
    TGame kept;
    kept.MarkStarted();
    kept.Play(1, 2);
    const std::string good = KeptGameText(kept, kSaveDate);
    std::string tampered = good;
    tampered.replace(tampered.find("1-2"), 3, "1-5");  // the cell filed no longer matches the moves
    const std::string texts[] = {
        WriteGameRecords({RecordOf(kept, kSaveDate)}),  // a plain saved game
        tampered, "",
        good + "\n" + good,  // two games
    };
    for (const std::string& text : texts) {
        TGame game;
        game.SetPlayComputer(false);
        game.Play(2, 9);
        const TGameFacts before(game);
        TMessage why;
        EXPECT_FALSE(RestoreKeptGame(text, game, why)) << text;
        EXPECT_FALSE(why.Empty());
        EXPECT_TRUE(TGameFacts(game) == before) << text;
    }
}

}  // namespace
