#include "record_replay.h"

namespace {

const char* SideName(int32_t player) {
    return player == 1 ? "белых" : "чёрных";
}

std::string Balls(int32_t count) {
    const int32_t lastTwo = count % 100;
    const int32_t last = count % 10;
    const char* word = "шаров";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1) {
            word = "шар";
        } else if (last >= 2 && last <= 4) {
            word = "шара";
        }
    }
    return std::to_string(count) + " " + word;
}

}  // namespace

std::string TRecordReplay::Check(const TMoveToken& move, int32_t& number) {
    number = 0;
    const int32_t player = Mover();
    if (move.Pass) {
        replay_.Play(player, 0);
        return {};
    }
    if (replay_.Position().Cells[PlayerPit[player][move.Cell]] == 0) {
        return "в лунке " + std::to_string(move.Cell) + " у " + SideName(player) +
               " нет ни одного шара, ходить ею нельзя";
    }
    TGameState after = replay_.Position();
    const TMoveRecord done = PlayMove(after, player, move.Cell);
    std::string reason = Disagreement(move, done, after.Bases[player]);
    if (!reason.empty()) {
        return reason;
    }
    replay_.Play(player, move.Cell);
    number = move.Cell;
    return {};
}

std::string TRecordReplay::Disagreement(const TMoveToken& move, const TMoveRecord& done,
                                        int32_t base) {
    const bool claimed = done.Captured == 3;
    const bool tookEven = done.Captured > 0 && !claimed;
    if (done.LastNumber != move.Landing) {
        return "последний шар падает в лунку " + std::to_string(done.LastNumber) + ", а не " +
               std::to_string(move.Landing);
    }
    if (move.Claim && !claimed) {
        return "этот ход не заводит туз, а в записи стоит X";
    }
    if (!move.Claim && claimed) {
        return "этот ход заводит туз в лунке " + std::to_string(done.LastNumber) +
               ", а в записи нет X";
    }
    if (move.Base >= 0 && !tookEven) {
        return "этот ход не берёт чётного числа шаров, а в записи стоит база (" +
               std::to_string(move.Base) + ")";
    }
    if (move.Base < 0 && tookEven) {
        return "этот ход берёт " + Balls(done.Captured) + ", в базе становится " + Balls(base) +
               ", а в записи нет (" + std::to_string(base) + ")";
    }
    if (tookEven && move.Base != base) {
        return "после этого хода в базе " + Balls(base) + ", а не " + std::to_string(move.Base);
    }
    return {};
}

TMoveToken TRecordReplay::Play(int32_t number) {
    const int32_t player = Mover();
    const TMoveRecord& done = replay_.Play(player, number);
    TMoveToken move;
    if (done.Balls == 0) {
        move.Pass = true;
        return move;
    }
    move.Cell = number;
    move.Landing = done.LastNumber;
    move.Claim = done.Captured == 3;
    if (done.Captured > 0 && !move.Claim) {
        move.Base = replay_.Position().Bases[player];
    }
    return move;
}
