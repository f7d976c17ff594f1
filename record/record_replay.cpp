#include "record_replay.h"

#include <algorithm>
#include <iterator>

#include "tables.h"

namespace {

const char* SideName(int32_t player) {
    return player == 1 ? "белых" : "чёрных";
}

std::string EndText(uint8_t result) {
    switch (result) {
        case 1:
            return "белые выиграли";
        case 2:
            return "чёрные выиграли";
        default:
            return "ничья";
    }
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

TRecordReplay::TRecordReplay() : board_(view_) {
    Reset();
}

void TRecordReplay::Reset() {
    board_.NewGame();
    plies_ = 0;
}

std::string TRecordReplay::Check(const TMoveToken& move, int32_t& number) {
    number = 0;
    const uint8_t end = GameEnd();
    if (end != 0) {
        return "партия уже окончена по правилам (" + EndText(end) + "), ходов после этого нет";
    }
    const int32_t player = Mover();
    if (move.Pass) {
        ++plies_;
        return {};
    }
    if (board_.CellCount[PlayerPit[player][move.Cell]] == 0) {
        return "в лунке " + std::to_string(move.Cell) + " у " + SideName(player) +
               " нет ни одного шара, ходить ею нельзя";
    }
    // Played on the real position and put back as it was when the record
    // disagrees: the counts are all the position holds.
    TBoardPosition& b = board_;
    int32_t cells[19];
    int32_t bases[3];
    int32_t tuz[3];
    std::copy(std::begin(b.CellCount), std::end(b.CellCount), cells);
    std::copy(std::begin(b.BaseCount), std::end(b.BaseCount), bases);
    std::copy(std::begin(b.Tuz), std::end(b.Tuz), tuz);
    TMoveRecord done;
    b.DoMove(player, move.Cell, done);
    std::string reason = Disagreement(move, done);
    if (!reason.empty()) {
        std::copy(std::begin(cells), std::end(cells), b.CellCount);
        std::copy(std::begin(bases), std::end(bases), b.BaseCount);
        std::copy(std::begin(tuz), std::end(tuz), b.Tuz);
        return reason;
    }
    number = move.Cell;
    ++plies_;
    return {};
}

std::string TRecordReplay::Disagreement(const TMoveToken& move, const TMoveRecord& done) const {
    const bool claimed = done.Captured == 3;
    const bool tookEven = done.Captured > 0 && !claimed;
    const int32_t base = board_.BaseCount[done.Player];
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
    ++plies_;
    TMoveToken move;
    if (!IsCellNumber(number) || board_.CellCount[PlayerPit[player][number]] == 0) {
        move.Pass = true;
        return move;
    }
    TMoveRecord done;
    board_.DoMove(player, number, done);
    move.Cell = number;
    move.Landing = done.LastNumber;
    move.Claim = done.Captured == 3;
    if (done.Captured > 0 && !move.Claim) {
        move.Base = board_.BaseCount[player];
    }
    return move;
}
