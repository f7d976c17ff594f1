#include "position_text.h"

namespace {

void AppendList(std::string& text, const int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(values[i]);
    }
}

}  // namespace

std::string PositionText(const TGameState& state) {
    std::string text;
    AppendList(text, state.Cells + 1, kBoardCells);
    text += '/';
    AppendList(text, state.Bases + 1, 2);
    text += '/';
    AppendList(text, state.Tuz + 1, 2);
    text += '/';
    text += std::to_string(state.ToMove);
    return text;
}
