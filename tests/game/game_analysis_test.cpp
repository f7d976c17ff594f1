// The analysis that goes with a game: written as comments after the
// record's moves, read back from an opened file, and held for the moves
// the game still begins with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_analysis.h"
#include "saved_game.h"

namespace {

const std::string kAnalysisDate = "2026.12.17";

// The game of `cells` between two people, and a made-up analysis of it:
// every kind of score and mark, no search needed.
TAnalysedGame MadeUpAnalysis(const TGame& game) {
    TAnalysedGame analysed;
    analysed.Moves = {game.History().begin() + 1, game.History().begin() + game.MoveTop()};
    for (int32_t i = 0; i < game.Moves(); ++i) {
        TMoveAnalysis move;
        move.Before = 37 * i - 200;
        move.After = move.Before - (i % 4) * 350;
        move.Best = i % 3 == 0 ? analysed.Moves[static_cast<size_t>(i)].StartNumber : 1 + i % 9;
        if (i == 5) {
            move.Before = TMaster::kMateScore - 11;
        }
        const int32_t played = analysed.Moves[static_cast<size_t>(i)].StartNumber;
        move.Mark = MarkOf(move.Before, move.After, move.Best, played);
        analysed.Analysis.Moves.push_back(move);
    }
    return analysed;
}

// `cells` played in turn by the two people, player 1 first.
void Play(TGame& game, const std::vector<int32_t>& cells) {
    game.SetPlayComputer(false);
    int32_t player = 1;
    for (const int32_t cell : cells) {
        game.Play(player, cell);
        player = OtherPlayer[player];
    }
}

// The game of the record `text` holds, as a file opens it.
void Open(TGame& game, const std::string& text) {
    std::vector<TGameRecord> games;
    TRecordError error;
    EXPECT_TRUE(ReadGameRecords(text, games, error)) << error.Message << "\n" << text;
    TMessage why;
    EXPECT_TRUE(!games.empty() && LoadRecord(games.front(), game, why)) << why;
}

TEST(GameAnalysis, SavedAsCommentsAndOpenedAgain) {
    TGame game;
    Play(game, {8, 8, 2, 9, 2, 1, 6, 2, 7, 3, 7, 9});
    const TAnalysedGame analysed = MadeUpAnalysis(game);
    TGameRecord record = RecordOf(game, kAnalysisDate);
    AddAnalysisComments(game, analysed, record);
    const std::string text = WriteGameRecords({record});
    for (const char* written :
         {"1. 87(10) {[%eval -2.00 -2.00] [%best 8]} 87(10)\n{?! [%eval -1.63 -5.13] [%best 2]}",
          "12(24) {?? [%eval #11 -3.65] [%best 6]}"}) {
        EXPECT_NE(text.find(written), std::string::npos) << text;
    }

    std::vector<TGameRecord> games;
    TRecordError error;
    ASSERT_TRUE(ReadGameRecords(text, games, error)) << error.Message;
    TGame opened;
    Open(opened, text);
    const std::optional<TAnalysedGame> read = AnalysisInRecord(games.front(), opened);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Analysis.Moves, analysed.Analysis.Moves);
    EXPECT_EQ(AnalysedMoveCount(opened, *read), opened.Moves());
}

// The kept game carries its analysis through a restart.
TEST(GameAnalysis, KeptWithTheGame) {
    TGame game;
    Play(game, {8, 8, 2, 9, 2, 1});
    const TAnalysedGame analysed = MadeUpAnalysis(game);
    const std::string kept = KeptGameText(game, kAnalysisDate, SourceLanguage, &analysed);
    TGame restored;
    TMessage why;
    ASSERT_TRUE(RestoreKeptGame(kept, restored, why)) << why;
    const std::optional<TAnalysedGame> read = KeptAnalysis(kept, restored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Analysis.Moves, analysed.Analysis.Moves);
    EXPECT_FALSE(KeptAnalysis(KeptGameText(game, kAnalysisDate), restored));
}

// Where one player moved twice in a row the record holds the other one's
// pass in between; each comment still follows its own move.
TEST(GameAnalysis, CommentsFollowTheirMovesAcrossAPassTheRecordAdds) {
    TGame game;
    game.SetPlayComputer(false);
    game.Play(1, 8);
    game.Play(1, 2);
    game.Play(2, 9);
    const TAnalysedGame analysed = MadeUpAnalysis(game);
    TGameRecord record = RecordOf(game, kAnalysisDate);
    AddAnalysisComments(game, analysed, record);
    ASSERT_EQ(record.Moves, (std::vector<int32_t>{8, 0, 2, 9}));
    ASSERT_EQ(record.MoveComments.size(), 3u);
    EXPECT_EQ(record.MoveComments[0].After, 1);
    EXPECT_EQ(record.MoveComments[1].After, 3);
    EXPECT_EQ(record.MoveComments[2].After, 4);
}

// Taken back and played otherwise, the game keeps the analysis of the
// moves it still shares with it; other comments, or a move without an
// analysis, end what is read from a file.
TEST(GameAnalysis, HoldsForTheMovesTheGameStillBeginsWith) {
    TGame game;
    Play(game, {8, 8, 2, 9, 2, 1});
    const TAnalysedGame analysed = MadeUpAnalysis(game);
    EXPECT_EQ(AnalysedMoveCount(game, analysed), 6);
    game.TakeBack();
    game.TakeBack();
    EXPECT_EQ(AnalysedMoveCount(game, analysed), 4);
    game.Play(1, 3);
    EXPECT_EQ(AnalysedMoveCount(game, analysed), 4);
    game.NewGame();
    EXPECT_EQ(AnalysedMoveCount(game, analysed), 0);

    const std::string head = "[White \"A\"]\n[Black \"B\"]\n\n";
    const struct {
        const char* what;
        std::string moves;
        int32_t analysed;
    } cases[] = {
        {"all three",
         "1. 87(10) {[%eval 0 0] [%best 8]} 87(10) {[%eval 0 -1] [%best 1]} 2. 22 {? [%eval 1 -5] "
         "[%best 4]} *",
         3},
        {"the second has none",
         "1. 87(10) {[%eval 0 0] [%best 8]} 87(10) {хороший ход} 2. 22 {[%eval 1 -5] [%best 4]} *",
         1},
        {"the first has none", "1. 87(10) 87(10) {[%eval 0 -1] [%best 1]} 2. 22 *", 0},
        {"a broken one", "1. 87(10) {[%eval 0 0] [%best 18]} *", 0},
    };
    for (const auto& c : cases) {
        std::vector<TGameRecord> games;
        TRecordError error;
        ASSERT_TRUE(ReadGameRecords(head + c.moves, games, error)) << error.Message;
        TGame opened;
        Open(opened, head + c.moves);
        const std::optional<TAnalysedGame> read = AnalysisInRecord(games.front(), opened);
        EXPECT_EQ(read ? static_cast<int32_t>(read->Analysis.Moves.size()) : 0, c.analysed)
            << c.what;
    }
}

}  // namespace
