// The rules of a record's game: its Rules tag, read and written, and the
// decision for a game from elsewhere without it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game_record.h"
#include "game_replay.h"
#include "record_rules.h"
#include "record_texts.h"

namespace {

// The cells of a random game by the program's rules, from `seed` on, that
// stops where the side to move has no ball and the bases have not ended
// it; `openingPass`: White passes first, with all his balls.
std::vector<int32_t> StopsWithoutBall(uint32_t seed, bool openingPass) {
    for (;; ++seed) {
        std::mt19937 random(seed);
        TGameReplay replay;
        std::vector<int32_t> cells;
        if (openingPass) {
            replay.Play(0);
            cells.push_back(0);
        }
        while (replay.Result() == 0 && NonEmptyCells(replay.Position(), replay.Mover()) > 0) {
            const std::vector<int32_t> playable = PlayableCells(replay.Position());
            cells.push_back(playable[random() % playable.size()]);
            replay.Play(cells.back());
        }
        if (replay.Result() == 0) {
            return cells;
        }
    }
}

// The records of `cells` played from the start by the program's rules.
std::vector<TMoveRecord> MovesOf(const std::vector<int32_t>& cells) {
    TGameReplay replay;
    for (const int32_t cell : cells) {
        replay.Play(cell);
    }
    return replay.Records();
}

TGameRecord Game(std::vector<TRecordTag> tags, std::vector<int32_t> moves, std::string result) {
    TGameRecord game;
    game.Tags = std::move(tags);
    game.Moves = std::move(moves);
    game.Result = std::move(result);
    return game;
}

TEST(RulesTag, TheRulesOfAGame) {
    const std::vector<int32_t> ended = StopsWithoutBall(1, false);
    const std::vector<int32_t> goesOn(ended.begin(), ended.end() - 1);
    const std::vector<int32_t> passedWithBalls = StopsWithoutBall(1, true);
    const std::vector<int32_t> passedThenEnded = [&] {
        std::vector<int32_t> cells = ended;
        cells.push_back(0);  // the forced pass by the program's rules ...
        return cells;
    }();
    // ... or sown within the other row, to the same end once more.
    const std::vector<int32_t> passedAndEndedAgain = [&] {
        TGameReplay replay;
        replay.PlayFiled(MovesOf(passedThenEnded));
        for (const int32_t cell : PlayableCells(replay.Position())) {
            TGameReplay trial = replay;
            trial.Play(cell);
            if (trial.Result() == 0 && NonEmptyCells(trial.Position(), trial.Mover()) == 0) {
                std::vector<int32_t> cells = passedThenEnded;
                cells.push_back(cell);
                return cells;
            }
        }
        return std::vector<int32_t>{};
    }();
    ASSERT_FALSE(passedAndEndedAgain.empty());
    struct TCase {
        const char* Name;
        TGameRecord Game;
        ERules Rules;
    };
    const TCase cases[] = {
        {"EndsWithoutBallAndAResult", Game({}, ended, "0-1"), ERules::Tournament},
        {"EndsWithoutBallAndADraw", Game({}, ended, "1/2-1/2"), ERules::Tournament},
        {"EndsWithoutBallButGoesOn", Game({}, ended, "*"), ERules::Program},
        {"AResultWhileTheMoverHasBalls", Game({}, goesOn, "1-0"), ERules::Program},
        {"APassWithBallsIsTheProgramsOwn", Game({}, passedWithBalls, "0-1"), ERules::Program},
        // ... after which the other side to move has balls again.
        {"PlayedOnPastAForcedPass", Game({}, passedThenEnded, "0-1"), ERules::Program},
        {"EndedAgainAfterAForcedPass", Game({}, passedAndEndedAgain, "0-1"), ERules::Program},
        {"TheStartWithAResult", Game({}, {}, "1-0"), ERules::Program},
        {"TaggedTournament", Game({{"Rules", "tournament"}}, goesOn, "*"), ERules::Tournament},
        {"TaggedInAnyCase", Game({{"Rules", "Tournament"}}, {}, "*"), ERules::Tournament},
        {"TheTagOverrulesTheEnd", Game({{"Rules", "program"}}, ended, "0-1"), ERules::Program},
        {"AnUnknownTagIsNone", Game({{"Rules", "other"}}, ended, "0-1"), ERules::Tournament},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RecordRules(c.Game), c.Rules);
    }
}

TEST(RulesTag, AGameFromElsewhereEndsWhereTheTournamentRulesEndIt) {
    TGameRecord game = Game({{"White", "A"}, {"Black", "B"}}, StopsWithoutBall(7, false), "0-1");
    game.ResultComment = "zero";
    const std::string text = WriteGameRecords({game});
    ASSERT_EQ(text.find("Rules"), std::string::npos);
    const std::vector<TGameRecord> read = ReadGoodRecords(text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Moves, game.Moves);
    ASSERT_EQ(RecordRules(read[0]), ERules::Tournament);
    TGameReplay replay(RecordRules(read[0]));
    for (const int32_t cell : read[0].Moves) {
        replay.Play(cell);
    }
    EXPECT_EQ(replay.EndedAfter(), replay.Moves());
}

TEST(RulesTag, WrittenOnlyForTheTournamentRules) {
    TGameRecord game = Game({{"White", "A"}, {"Black", "B"}}, {8, 8, 2}, "*");
    const std::string plain = WriteGameRecords({game});
    SetRecordRules(game, ERules::Tournament);
    const std::string tagged = WriteGameRecords({game});
    EXPECT_NE(tagged.find("[Rules \"tournament\"]\n"), std::string::npos) << tagged;
    const std::vector<TGameRecord> read = ReadGoodRecords(tagged);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(RecordRules(read[0]), ERules::Tournament);
    // Back to the program's own: the file is as it was without the tag.
    SetRecordRules(game, ERules::Program);
    EXPECT_EQ(WriteGameRecords({game}), plain);
    SetRecordRules(game, ERules::Program);
    EXPECT_EQ(WriteGameRecords({game}), plain);
}

TEST(RulesTag, ReadingRefusesWhatTheNamedRulesDoNotAllow) {
    struct TCase {
        const char* Name;
        std::string Text;
        bool Reads;
    };
    const TCase cases[] = {
        {"APassWithBallsByTheProgramsRules", kPlayersHead + "1. 87(10) -- *", true},
        {"APassWithBallsByTheTournamentRules",
         "[Rules \"tournament\"]\n" + kPlayersHead + "1. 87(10) -- *", false},
        {"APassOfWhiteByTheTournamentRules",
         "[Rules \"tournament\"]\n" + kPlayersHead + "1. 87(10) 87(10) 2. -- *", false},
        {"MovesByTheTournamentRules",
         "[Rules \"tournament\"]\n" + kPlayersHead + "1. 87(10) 87(10) 2. 22 *", true},
        {"RulesOfNoName", "[Rules \"tourney\"]\n" + kPlayersHead + "1. 87(10) *", false},
        {"RulesLeftEmpty", "[Rules \"\"]\n" + kPlayersHead + "*", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TGameRecord> games;
        TRecordError error;
        EXPECT_EQ(ReadGameRecords(c.Text, games, error), c.Reads) << error.Message;
        if (!c.Reads) {
            EXPECT_NE(error.Message.find("правил"), std::string::npos) << error.Message;
        }
    }
}

}  // namespace
