// The computer opponent's snapshot of the game.
//
// The snapshot is seen from the computer's side: the computer is player 1
// and owns slots 1..9, the person is player 2 and owns slots 10..18, and
// the sowing order is the board's own (1, 2, ..., 18, 1).
#pragma once

#include <algorithm>
#include <cstdint>

// 22 signed integers indexed 1..22, copied whole on every pass and
// assignment.
//   1..9    the computer's cells (its cell number n in slot n)
//   10..18  the person's cells (the person's number n in slot n + 9)
//   19, 20  the bases of player 1 (computer) and player 2 (person)
//   21, 22  the tuz of player 1 and player 2: the claimed cell's number
//           within the opponent's row, 0 for none
struct TAiPosition {
    int32_t Slot[23] = {};  // Slot[0] is unused

    int32_t& operator[](int32_t i) { return Slot[i]; }
    int32_t operator[](int32_t i) const { return Slot[i]; }

    bool operator==(const TAiPosition& other) const {
        return std::equal(Slot + 1, Slot + 23, other.Slot + 1);
    }
    bool operator!=(const TAiPosition& other) const { return !(*this == other); }
};

// Slots of a snapshot player's base and tuz.
constexpr int32_t AiBaseSlot(int32_t player) {
    return 18 + player;
}
constexpr int32_t AiTuzSlot(int32_t player) {
    return 20 + player;
}
// The tuz entries indexed by snapshot player, as the rules take them.
inline const int32_t* AiTuzEntries(const TAiPosition& pos) {
    return pos.Slot + AiTuzSlot(0);
}
