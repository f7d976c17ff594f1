// A plain model of the computer opponent's procedure: balls dropped one by
// one along NextPit, a search that plays every level in full, and the same
// penalty and sort. The tests hold TAi to it choice for choice, and the
// benchmark times it beside TAi in the same run.
#pragma once

#include <cstdint>

#include "ai.h"
#include "tables.h"

namespace ball_model {

inline int32_t NumberInRow(int32_t cell) {
    return cell <= 9 ? cell : cell - 9;
}

inline int32_t NonEmptyCells(const TAiPosition& pos, int32_t player) {
    int32_t count = 0;
    for (int32_t n = 1; n <= 9; ++n) {
        count += pos[PlayerPit[player][n]] > 0 ? 1 : 0;
    }
    return count;
}

// A ball falling into a player's tuz goes on into his base.
inline void Place(TAiPosition& out, int32_t cell) {
    const int32_t holder = OtherPlayer[PitOwner[cell]];
    if (out[20 + holder] == NumberInRow(cell)) {
        ++out[18 + holder];
    } else {
        ++out[cell];
    }
}

inline void Move(const TAiPosition& pos, int32_t player, int32_t cell, int32_t& score,
                 TAiPosition& out) {
    const int32_t before = NonEmptyCells(pos, player);
    const int32_t start = PlayerPit[player][cell];
    score = 0;
    out = pos;
    const int32_t balls = pos[start];
    if (balls <= 0) {
        return;
    }
    int32_t c = start;
    if (balls == 1) {
        out[start] = 0;
        c = NextPit[start];
        Place(out, c);
    } else {
        out[start] = 1;
        for (int32_t ball = 1; ball < balls; ++ball) {
            c = NextPit[c];
            Place(out, c);
        }
    }
    const int32_t diff = NonEmptyCells(out, player) - before;
    const int32_t d = out[c];
    const int32_t m = NumberInRow(c);
    const int32_t bonus[10] = {0, 3, 3, -1, -1, -1, 0, 0, 3, 0};
    if (PitOwner[c] == player) {
        score = diff + 1;
    } else if (d > 0 && d % 2 == 0) {
        out[18 + player] += d;
        out[c] = 0;
        score = diff + (3 * d) / 2 + 1;
    } else if (d == 3 && pos[20 + player] == 0 && m != 9 && m != pos[20 + OtherPlayer[player]]) {
        out[18 + player] += 3;
        out[20 + player] = m;
        out[c] = 0;
        score = diff + 28 + bonus[m];
    }
}

inline int32_t Search(TAiPosition pos, int32_t depth, int32_t player, int32_t cell,
                      int32_t aiDepth) {
    int32_t score = 0;
    TAiPosition next;
    Move(pos, player, cell, score, next);
    if (score < 0) {
        return -1;
    }
    if (depth >= aiDepth) {
        return score;
    }
    const int32_t opponent = OtherPlayer[player];
    TReplyList replies;
    for (int32_t i = 1; i <= 9; ++i) {
        replies[i - 1] =
            next[PlayerPit[opponent][i]] > 0 ? Search(next, depth + 1, opponent, i, aiDepth) : -1;
    }
    return score - TAi::ReplyPenalty(replies);
}

// The nine candidates in cell order, valued by the model.
inline TCandidateList Candidates(const TAiPosition& pos, int32_t aiDepth) {
    TCandidateList list;
    for (int32_t j = 1; j <= 9; ++j) {
        list[j - 1] = pos[j] > 0 ? TMoveChoice{j, pos[j], Search(pos, 1, 1, j, aiDepth)}
                                 : TMoveChoice{j, 0, -10};
    }
    return list;
}

// The model's cell for `pos` looking `aiDepth` half-moves ahead, 0 when the
// computer's row is empty.
inline int32_t Choice(const TAiPosition& pos, int32_t aiDepth) {
    TCandidateList list = Candidates(pos, aiDepth);
    bool any = false;
    for (const TMoveChoice& candidate : list) {
        any = any || candidate.Balls > 0;
    }
    TAi::SortMoves(list);
    return any ? list[0].Cell : 0;
}

}  // namespace ball_model
