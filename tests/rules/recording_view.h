// A display for tests: it logs every operation the position asks of it,
// keeps what each view would now show, and can be told to fail once.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "board_view.h"

struct ViewOp {
    enum class Kind { CellCount, CellTuz, Flash, BaseCount, Delay };
    Kind kind;
    int32_t target;  // cell or player; 0 for a pause
    int32_t value;   // count, tuz flag, flash times or milliseconds

    bool operator==(const ViewOp& other) const {
        return kind == other.kind && target == other.target && value == other.value;
    }
};

inline ViewOp Count(int32_t cell, int32_t count) {
    return {ViewOp::Kind::CellCount, cell, count};
}
inline ViewOp TuzMark(int32_t cell, bool shown) {
    return {ViewOp::Kind::CellTuz, cell, shown};
}
inline ViewOp Flash(int32_t cell, int32_t times) {
    return {ViewOp::Kind::Flash, cell, times};
}
inline ViewOp Base(int32_t player, int32_t count) {
    return {ViewOp::Kind::BaseCount, player, count};
}
inline ViewOp Pause(int32_t ms) {
    return {ViewOp::Kind::Delay, 0, ms};
}

inline std::ostream& operator<<(std::ostream& out, const ViewOp& op) {
    switch (op.kind) {
        case ViewOp::Kind::CellCount:
            return out << "Count(" << op.target << ", " << op.value << ")";
        case ViewOp::Kind::CellTuz:
            return out << "TuzMark(" << op.target << ", " << (op.value ? "true" : "false") << ")";
        case ViewOp::Kind::Flash:
            return out << "Flash(" << op.target << ", " << op.value << ")";
        case ViewOp::Kind::BaseCount:
            return out << "Base(" << op.target << ", " << op.value << ")";
        case ViewOp::Kind::Delay:
            return out << "Pause(" << op.value << ")";
    }
    return out;
}

// What the twenty views show: a cell view remembers its count also while
// it shows the tuz mark.
struct ShownBoard {
    int32_t cellCount[19];
    bool cellTuz[19];
    int32_t baseCount[3];

    bool operator==(const ShownBoard& other) const {
        for (int cell = 1; cell <= 18; ++cell) {
            if (cellCount[cell] != other.cellCount[cell] || cellTuz[cell] != other.cellTuz[cell]) {
                return false;
            }
        }
        return baseCount[1] == other.baseCount[1] && baseCount[2] == other.baseCount[2];
    }
};

inline std::ostream& operator<<(std::ostream& out, const ShownBoard& shown) {
    out << "cells";
    for (int cell = 1; cell <= 18; ++cell) {
        out << ' ' << shown.cellCount[cell] << (shown.cellTuz[cell] ? "T" : "");
    }
    return out << " bases " << shown.baseCount[1] << ' ' << shown.baseCount[2];
}

class RecordingView : public TBoardView {
public:
    RecordingView() {
        // Nothing shown yet: -1 tells a view that was never told apart.
        for (int cell = 0; cell <= 18; ++cell) {
            shown.cellCount[cell] = -1;
            shown.cellTuz[cell] = false;
        }
        shown.baseCount[0] = shown.baseCount[1] = shown.baseCount[2] = -1;
    }

    std::vector<ViewOp> log;
    bool logging = true;  // off for long runs that only need `shown`
    ShownBoard shown;
    int operations = 0;             // every operation ever asked for, failed ones included
    int throwAt = 0;                // the operation number (1-based) that throws, once; 0 for none
    std::function<void()> onDelay;  // runs inside every pause, like window events do

    void CellSetCount(int32_t cell, int32_t count) override {
        Enter(Count(cell, count));
        shown.cellCount[cell] = count;
    }
    void CellSetTuz(int32_t cell, bool visible) override {
        Enter(TuzMark(cell, visible));
        shown.cellTuz[cell] = visible;
    }
    void FlashCell(int32_t cell, int32_t times) override { Enter(Flash(cell, times)); }
    void BaseSetCount(int32_t player, int32_t count) override {
        Enter(Base(player, count));
        shown.baseCount[player] = count;
    }
    void Delay(int32_t ms) override {
        Enter(Pause(ms));
        if (onDelay) {
            onDelay();
        }
    }

private:
    void Enter(const ViewOp& op) {
        if (++operations == throwAt) {
            throw std::runtime_error("view failed");
        }
        if (logging) {
            log.push_back(op);
        }
    }
};
