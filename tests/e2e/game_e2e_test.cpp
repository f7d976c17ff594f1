// Whole games and moves at every level, the board read from the screen
// after every move and compared with the rules engine's replay.
#include <random>

#include "e2e_steps.h"

// Level 1 to the end. The pauses are shortened (the program reads
// TALVORO_DELAY_SCALE) so that a whole game fits the test run.
TEST_F(E2eTest, WholeGameAtLevelOne) {
    TProgramUnderTest& app = StartQuick();
    const unsigned seed = 20261217;
    std::mt19937 random(seed);
    Note("seed " + std::to_string(seed));
    TExpectedGame replay;
    for (int turn = 0; turn < 200 && !replay.Finished(); ++turn) {
        std::vector<int> choices;
        for (int number = 1; number <= 9; ++number) {
            if (replay.Position().Cells[number] > 0) {
                choices.push_back(number);
            }
        }
        const int number = choices.empty() ? 1 : choices[random() % choices.size()];
        Note("turn " + std::to_string(turn + 1) + ": cell " + std::to_string(number));
        app.ClickCell(number);
        replay.PersonMove(number);
        if (!replay.Finished()) {
            replay.ComputerReply(1);
        }
        if (replay.Finished()) {
            Note("the result notice");
            ASSERT_TRUE(app.AnswerBox(kNotice, "OK", 60000)) << "no notice titled Talvoro";
        }
        ASSERT_TRUE(app.WaitBoard(replay.Shown(), replay.Moves() <= 20 ? replay.Moves() : -1))
            << "turn " << turn + 1 << ": the screen shows " << app.ReadShownBoard().Describe()
            << ", the rules give " << replay.Shown().Describe();
    }
    ASSERT_TRUE(replay.Finished());
    Note("a click after the end changes nothing");
    app.ClickCell(5);
    SleepMs(600);
    EXPECT_EQ(app.ReadShownBoard(), replay.Shown());
    EXPECT_TRUE(NoBoxFor(app, 300));
}

struct TLevelCase {
    int level;
    int item;  // in the levels' submenu
    bool byKeys;
};

void PrintTo(const TLevelCase& test, std::ostream* out) {
    *out << "level " << test.level << (test.byKeys ? " by keyboard" : " by mouse");
}

class Levels : public E2eTest, public ::testing::WithParamInterface<TLevelCase> {};

// A few moves against the chosen level.
TEST_P(Levels, RepliesAsTheRulesEngine) {
    const TLevelCase test = GetParam();
    TProgramUnderTest& app = StartQuick();
    Note("level " + std::to_string(test.level));
    if (test.byKeys) {
        ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kLevels, test.item}));
    } else {
        ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kLevels, test.item}));
    }
    ASSERT_TRUE(app.WaitNoOtherWindow(5000));
    TExpectedGame replay;
    for (const int number : {3, 8, 1}) {
        Note("cell " + std::to_string(number));
        ASSERT_TRUE(PlayAndCheck(app, replay, number, test.level));
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeAndFive, Levels,
                         ::testing::Values(TLevelCase{3, 1, false}, TLevelCase{5, 2, true}));
