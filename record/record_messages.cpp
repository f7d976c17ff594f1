#include "record_messages.h"

namespace {

// Names and tokens can be any length; a message shows their start.
constexpr size_t kMaxNameChars = 40;
constexpr size_t kMaxTokenChars = 40;
constexpr size_t kMaxStoredTokenBytes = 200;

std::string Prefix(const TRecordPlace& place) {
    std::string prefix;
    if (place.Game > 0) {
        prefix = "Партия " + std::to_string(place.Game);
        if (!place.White.empty() || !place.Black.empty()) {
            const auto name = [](const std::string& n) {
                return n.empty() ? std::string("?") : ShortenText(n, kMaxNameChars);
            };
            prefix += " (" + name(place.White) + " – " + name(place.Black) + ")";
        }
        if (place.MoveNumber > 0) {
            prefix += ", ход " + std::to_string(place.MoveNumber);
        }
    } else {
        prefix = "Ход " + std::to_string(place.MoveNumber);
    }
    return prefix;
}

}  // namespace

TRecordError MakeRecordError(const TRecordPlace& place, std::string_view token,
                             const std::string& reason) {
    TRecordError error;
    error.Game = place.Game;
    error.MoveNumber = place.MoveNumber;
    // Kept whole up to a sane length, never cut inside a character.
    const std::string_view valid = token.substr(0, ValidUtf8Prefix(token));
    error.Token =
        std::string(valid.substr(0, ValidUtf8Prefix(valid.substr(0, kMaxStoredTokenBytes))));
    error.Message = Prefix(place) + ": ";
    if (!token.empty()) {
        error.Message += "«" + ShortenText(token, kMaxTokenChars) + "» — ";
    }
    error.Message += reason + ".";
    return error;
}

TRecordError MakeTextError(std::string_view text, const TTextCheck& check) {
    TRecordError error;
    const std::string line = std::to_string(LineOfOffset(text, check.Offset));
    if (check.Fault == ETextFault::NulByte) {
        error.Message = "Это не текстовая запись партий: в строке " + line +
                        " стоит нулевой байт, какие бывают только в двоичных файлах.";
    } else {
        error.Message = "Текст записан не в кодировке UTF-8: в строке " + line +
                        " стоит байт, которого в UTF-8 быть не может.";
    }
    return error;
}

TRecordError MakeNoGameError() {
    TRecordError error;
    error.Message = "В тексте нет ни одной партии.";
    return error;
}
