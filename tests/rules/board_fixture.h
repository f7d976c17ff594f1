// Positions written as short lists, and a board wired to a recording view.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "board_position.h"
#include "move_record.h"
#include "recording_view.h"

struct Position {
    std::array<int32_t, 19> cells{};  // by cell index 1..18
    std::array<int32_t, 3> bases{};   // by player 1..2
    std::array<int32_t, 3> tuz{};     // by player 1..2

    bool operator==(const Position& other) const {
        return cells == other.cells && bases == other.bases && tuz == other.tuz;
    }
    int32_t Total() const {
        int32_t total = bases[1] + bases[2];
        for (int cell = 1; cell <= 18; ++cell) {
            total += cells[cell];
        }
        return total;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Position& p) {
    out << "cells";
    for (int cell = 1; cell <= 18; ++cell) {
        out << ' ' << p.cells[cell];
    }
    return out << " bases " << p.bases[1] << ' ' << p.bases[2] << " tuz " << p.tuz[1] << ' '
               << p.tuz[2];
}

using CellList = std::initializer_list<std::pair<int32_t, int32_t>>;

// Every cell not listed holds `rest` balls.
inline Position Board(int32_t rest, CellList cells, int32_t base1 = 0, int32_t base2 = 0,
                      int32_t tuz1 = 0, int32_t tuz2 = 0) {
    Position p;
    for (int cell = 1; cell <= 18; ++cell) {
        p.cells[cell] = rest;
    }
    for (const auto& [cell, count] : cells) {
        p.cells[cell] = count;
    }
    p.bases = {0, base1, base2};
    p.tuz = {0, tuz1, tuz2};
    return p;
}

// The start position changed in the listed cells.
inline Position FromStart(CellList cells, int32_t base1 = 0, int32_t base2 = 0, int32_t tuz1 = 0,
                          int32_t tuz2 = 0) {
    return Board(9, cells, base1, base2, tuz1, tuz2);
}

inline Position Read(const TBoardPosition& board) {
    Position p;
    for (int cell = 1; cell <= 18; ++cell) {
        p.cells[cell] = board.CellCount[cell];
    }
    for (int player = 1; player <= 2; ++player) {
        p.bases[player] = board.BaseCount[player];
        p.tuz[player] = board.Tuz[player];
    }
    return p;
}

inline void Put(TBoardPosition& board, const Position& p) {
    for (int cell = 1; cell <= 18; ++cell) {
        board.CellCount[cell] = p.cells[cell];
    }
    for (int player = 1; player <= 2; ++player) {
        board.BaseCount[player] = p.bases[player];
        board.Tuz[player] = p.tuz[player];
    }
}

inline TMoveRecord Record(int32_t player, int32_t captured, int32_t balls, int32_t startCell,
                          int32_t lastCell, int32_t startNumber, int32_t lastNumber) {
    TMoveRecord r;
    r.Player = player;
    r.Captured = captured;
    r.Balls = balls;
    r.StartCell = startCell;
    r.LastCell = lastCell;
    r.StartNumber = startNumber;
    r.LastNumber = lastNumber;
    return r;
}

inline std::ostream& operator<<(std::ostream& out, const TMoveRecord& r) {
    return out << "{Player " << r.Player << ", Captured " << r.Captured << ", Balls " << r.Balls
               << ", StartCell " << r.StartCell << ", LastCell " << r.LastCell << ", StartNumber "
               << r.StartNumber << ", LastNumber " << r.LastNumber << "}";
}

// A record whose every field says "never written", to catch fields a move
// forgets and fields it must leave alone.
inline TMoveRecord Untouched() {
    return Record(77, 77, 77, 77, 77, 77, 77);
}

// What the views must show for the board's position.
inline ShownBoard ShownFor(const TBoardPosition& board) {
    ShownBoard s{};
    for (int cell = 1; cell <= 18; ++cell) {
        s.cellCount[cell] = board.CellCount[cell];
        s.cellTuz[cell] = board.IsTuz(cell);
    }
    s.baseCount[1] = board.BaseCount[1];
    s.baseCount[2] = board.BaseCount[2];
    return s;
}

class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        board.NewGame();
        view.log.clear();
    }

    // Puts the board into `p` and the views in line with it, then forgets
    // the log so that a test sees only what it does itself.
    void SetUpPosition(const Position& p) {
        Put(board, p);
        view.shown = ShownFor(board);
        view.log.clear();
    }

    ::testing::AssertionResult ViewsAgree() const {
        const ShownBoard expected = ShownFor(board);
        if (view.shown == expected) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "views show " << view.shown << "\nposition is " << expected;
    }

    RecordingView view;
    TBoardPosition board{view};
};
