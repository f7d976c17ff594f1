#include "ponder.h"

#include <system_error>

TPonder::TPonder(TMaster& master) : master_(master) {}

TPonder::~TPonder() {
    Stop();
}

void TPonder::Start(const TGameState& state, const std::vector<TGameState>& earlier,
                    const TMasterLimits& limits) {
    Stop();
    if (StateGameResult(state) != 0) {
        return;
    }
    opponent_ = state;
    searched_ = state;
    earlier_ = earlier;
    // What is searched: the position after the opponent's expected reply
    // (the move the table keeps for him, the second move of the last
    // principal variation), or his own position when there is none. A
    // reply the table expected then finds its very root searched deep, and
    // its first depths pass at once; an unexpected one starts about as cold
    // as without pondering. Searching the opponent's own position instead
    // spreads the effort over all his moves and helps either a little.
    // Measured on 40 middle-game positions with half a second of pondering,
    // the reply's search to depth 14 needed, in the geometric mean of its
    // nodes against a cold table's: 12 % against the master's replies (7 in
    // 10 expected) and 19 % against level 3's (1 in 2), that is 4 % after
    // an expected reply and 100 % after another; pondering the opponent's
    // own position gave 49 % and 74 %.
    const int32_t expected = master_.StoredMove(state);
    if (expected != 0) {
        TGameState after = state;
        PlayStateMove(after, expected);
        if (StateGameResult(after) == 0 && NonEmptyCells(after, after.ToMove) > 0) {
            earlier_.push_back(state);
            searched_ = after;
        }
    }
    limits_ = limits;
    limits_.Stop = &stop_;
    limits_.MultiPv = 1;
    limits_.SetTraps = false;
    limits_.ExactFixedDepth = false;
    stop_ = false;
    searching_ = true;
    ++searches_;
    // Without memory or a thread for the search (or a helper), nothing is
    // pondered: the next reply only starts from a colder table.
    try {
        thread_ = std::thread([this] {
            try {
                master_.ChooseMove(searched_, earlier_, limits_);
            } catch (...) {
            }
            searching_ = false;
        });
    } catch (const std::system_error&) {
        searching_ = false;
    }
}

void TPonder::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    stop_ = true;
    thread_.join();
}
