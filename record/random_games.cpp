#include "random_games.h"

#include <string>
#include <vector>

#include "board_position.h"
#include "board_view.h"
#include "tables.h"

namespace {

const char* const kNames[] = {"abeke93", "maks95",  "Айгерим", "нурлан_1", "qwerty",
                              "a\"b",    "back\\s", "Ержан",   "x",        "long_name_player_2024"};
const char* const kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};

template <class T, size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

std::string ResultOf(uint8_t end, std::mt19937& random) {
    switch (end) {
        case 1:
            return "1-0";
        case 2:
            return "0-1";
        case 3:
            return "1/2-1/2";
        default:
            return Pick(random, kResults);
    }
}

// A random cell of the player's row that holds balls; 0 when none does.
int32_t PickCell(const TBoardPosition& board, int32_t player, std::mt19937& random) {
    std::vector<int32_t> cells;
    for (int32_t number = 1; number <= 9; ++number) {
        if (board.CellCount[PlayerPit[player][number]] > 0) {
            cells.push_back(number);
        }
    }
    if (cells.empty()) {
        return 0;
    }
    return cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
}

void AddTags(TGameRecord& game, std::mt19937& random) {
    std::uniform_int_distribution<int32_t> day(1, 28);
    game.SetTag("Event", std::to_string(random() % 10000000));
    game.SetTag("Site", "Online");
    game.SetTag("Date", "2024.12." + std::to_string(10 + day(random)));
    game.SetTag("White", Pick(random, kNames));
    game.SetTag("Black", Pick(random, kNames));
    if (random() % 4 == 0) {
        game.SetTag("TimeControl", "300+5 {не комментарий}");
    }
}

}  // namespace

TGameRecord MakeRandomGame(std::mt19937& random, const TRandomGameOptions& options) {
    TSilentBoardView view;
    TBoardPosition board(view);
    board.NewGame();
    TGameRecord game;
    AddTags(game, random);
    std::bernoulli_distribution pass(options.PassChance);
    std::uniform_int_distribution<int32_t> stopAt(0, options.MaxMoves);
    const int32_t limit = options.EndByRules ? options.MaxMoves : stopAt(random);
    int32_t player = 1;
    while (board.CheckGameEnd() == 0 && static_cast<int32_t>(game.Moves.size()) < limit) {
        const int32_t number = pass(random) ? 0 : PickCell(board, player, random);
        TMoveRecord record;
        board.DoMove(player, number, record);
        game.Moves.push_back(number);
        player = OtherPlayer[player];
    }
    game.Result = ResultOf(board.CheckGameEnd(), random);
    game.SetTag("Result", game.Result);
    return game;
}
