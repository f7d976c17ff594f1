#include "random_games.h"

#include <string>
#include <vector>

#include "game_replay.h"

namespace {

const char* const kNames[] = {"abeke93", "maks95",  "Айгерим", "нурлан_1", "qwerty",
                              "a\"b",    "back\\s", "Ержан",   "x",        "long_name_player_2024"};
const char* const kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};

template <class T, size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

std::string ResultOf(int32_t end, std::mt19937& random) {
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
int32_t PickCell(const TGameState& state, std::mt19937& random) {
    const std::vector<int32_t> cells = PlayableCells(state);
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
    TGameReplay replay;
    TGameRecord game;
    AddTags(game, random);
    std::bernoulli_distribution pass(options.PassChance);
    std::uniform_int_distribution<int32_t> stopAt(0, options.MaxMoves);
    const int32_t limit = options.EndByRules ? options.MaxMoves : stopAt(random);
    while (replay.Result() == 0 && replay.Moves() < limit) {
        const int32_t number = pass(random) ? 0 : PickCell(replay.Position(), random);
        replay.Play(number);
        game.Moves.push_back(number);
    }
    const int32_t end = replay.Moves() + (replay.Result() != 0 ? options.MovesAfterEnd : 0);
    while (replay.Moves() < end) {
        const int32_t number = PickCell(replay.Position(), random);
        replay.Play(number);
        game.Moves.push_back(number);
    }
    game.Result = ResultOf(replay.Result(), random);
    game.SetTag("Result", game.Result);
    return game;
}
