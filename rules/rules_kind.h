// Which rules a game is played by. Both share the board, the sowing, the
// captures and the tuz; they differ in the empty cell and the end:
//   Program     an empty cell chosen (or no ball at all) is a pass, and the
//               game ends only by the bases (game_result.h);
//   Tournament  a player must sow one of his cells that holds balls; when
//               the side to move has no ball the game ends, and the balls
//               left on the board go to the owner of the row they lie in.
// Everything that does not name the rules plays by the program's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ERules : uint8_t { Program, Tournament };

// The rules' word in records and in the engine's option.
constexpr std::string_view RulesName(ERules rules) {
    return rules == ERules::Tournament ? "tournament" : "program";
}

// The rules of `name`, written in any case; nothing for another word.
inline std::optional<ERules> RulesNamed(std::string_view name) {
    const auto same = [name](std::string_view word) {
        if (word.size() != name.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            const bool upper = name[i] >= 'A' && name[i] <= 'Z';
            if ((upper ? static_cast<char>(name[i] - 'A' + 'a') : name[i]) != word[i]) {
                return false;
            }
        }
        return true;
    };
    for (const ERules rules : {ERules::Program, ERules::Tournament}) {
        if (same(RulesName(rules))) {
            return rules;
        }
    }
    return std::nullopt;
}
