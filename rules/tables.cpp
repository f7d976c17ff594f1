#include "tables.h"

namespace PitRule {
int32_t NextPit(int32_t i) {
    return i == 18 ? 1 : i + 1;
}
int32_t PrevPit(int32_t i) {
    return i == 1 ? 18 : i - 1;
}
}  // namespace PitRule

int32_t OtherPlayer[3] = {};
int32_t PitOwner[19] = {};
int32_t NextPit[19] = {};
int32_t PrevPit[19] = {};
int32_t PlayerPit[3][10] = {};

// The game starts at the first level; the main window sets it again anyway.
int32_t AiDepth = 1;

void InitTables() {
    OtherPlayer[1] = 2;
    OtherPlayer[2] = 1;
    for (int32_t cell = 1; cell <= 18; ++cell) {
        PitOwner[cell] = cell <= 9 ? 1 : 2;
        NextPit[cell] = PitRule::NextPit(cell);
        PrevPit[cell] = PitRule::PrevPit(cell);
    }
    for (int32_t number = 1; number <= 9; ++number) {
        PlayerPit[1][number] = number;
        PlayerPit[2][number] = number + 9;
    }
}
