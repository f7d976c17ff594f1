#include "ai.h"

#include <utility>

#include "simulated_move.h"
#include "tables.h"

namespace {

// A move of the last level is worth its score, and -1 should the score be
// negative, as at every other level.
int32_t LastLevelValue(int32_t score) {
    return score < 0 ? -1 : score;
}

// Search with the level read once for the whole look-ahead. Positions are
// passed on by reference: nothing below changes them. The last level needs
// only the scores of its moves, not the positions after them, and the
// level above it plays its move and scores the nine replies in one pass
// (ValueAboveLastLevel).
int32_t Value(const TAiPosition& pos, int32_t depth, int32_t player, int32_t cell,
              int32_t deepest) {
    if (depth >= deepest) {
        return LastLevelValue(ScoreOnly(pos, player, cell));
    }
    if (depth + 1 >= deepest) {
        return ValueAboveLastLevel(pos, player, cell);
    }
    TAiPosition next;
    const int32_t score = PlayAiMove(pos, player, cell, next);
    if (score < 0) {
        return -1;
    }
    const int32_t opponent = OtherPlayer[player];
    int32_t penalty = 0;
    for (int32_t number = 1; number <= 9; ++number) {
        if (next[PlayerPit[opponent][number]] > 0) {
            penalty = PenaltyStep(penalty, Value(next, depth + 1, opponent, number, deepest));
        }
    }
    return score - penalty;
}

}  // namespace

TAi::TAi() {
    for (int32_t slot = 1; slot <= kBoardCells; ++slot) {
        Position[slot] = kStartBalls;
    }
}

void TAi::SimulateMove(const TAiPosition& Pos, int32_t Player, int32_t Cell, int32_t& Score,
                       TAiPosition& NewPos) const {
    if (&Pos == &NewPos) {
        const TAiPosition copy = Pos;
        Score = PlayAiMove(copy, Player, Cell, NewPos);
    } else {
        Score = PlayAiMove(Pos, Player, Cell, NewPos);
    }
}

int32_t TAi::Search(TAiPosition Pos, int32_t Depth, int32_t Player, int32_t Cell,
                    int32_t AiDepth) const {
    return Value(Pos, Depth, Player, Cell, AiDepth);
}

int32_t TAi::ReplyPenalty(TReplyList Replies) {
    int32_t penalty = 0;
    for (const int32_t reply : Replies) {
        penalty = PenaltyStep(penalty, reply);
    }
    return penalty;
}

void TAi::SortMoves(TCandidateList& List) {
    for (int32_t pass = 0; pass < 9; ++pass) {
        for (size_t j = 0; j + 1 < List.size(); ++j) {
            const TMoveChoice& front = List[j];
            const TMoveChoice& back = List[j + 1];
            if (back.Balls > 0 && (front.Balls <= 0 || back.Score >= front.Score)) {
                std::swap(List[j], List[j + 1]);
            }
        }
    }
}

int32_t TAi::ChooseMove(int32_t AiDepth) const {
    bool anyBalls = false;
    for (int32_t slot = 1; slot <= 9; ++slot) {
        anyBalls = anyBalls || Position[slot] > 0;
    }
    if (!anyBalls) {
        return 0;
    }
    TCandidateList candidates;
    for (int32_t number = 1; number <= 9; ++number) {
        TMoveChoice& choice = candidates[number - 1];
        choice.Cell = number;
        if (Position[number] > 0) {
            choice.Score = Search(Position, 1, 1, number, AiDepth);
            choice.Balls = Position[number];
        } else {
            choice.Score = -10;
            choice.Balls = 0;
        }
    }
    SortMoves(candidates);
    return candidates[0].Cell;
}
