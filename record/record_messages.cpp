#include "record_messages.h"

namespace {

// Names and tokens can be any length; a message shows their start.
constexpr size_t kMaxNameChars = 40;
// The stored token may be longer than the one shown: the first limit is for the sentence, the
// second, in bytes, for error.Token.
constexpr size_t kMaxTokenChars = 40;
constexpr size_t kMaxStoredTokenBytes = 200;

// Picks the most detailed form the place allows. Game 0 means bare move text, so names are
// ignored; a move number of 0 is left out once there is a game. Game 2 with only Black known as
// maks95, at move 4, gives "Партия 2 (? – maks95), ход 4".
TMessage Prefix(const TRecordPlace& place) {
    if (place.Game <= 0) {
        return TMessage(TALVORO_TEXT("RecordMessages", "Ход %1"),
                        {TMessage::Number(place.MoveNumber)});
    }
    if (place.White.empty() && place.Black.empty()) {
        if (place.MoveNumber > 0) {
            return TMessage(TALVORO_TEXT("RecordMessages", "Партия %1, ход %2"),
                            {TMessage::Number(place.Game), TMessage::Number(place.MoveNumber)});
        }
        return TMessage(TALVORO_TEXT("RecordMessages", "Партия %1"),
                        {TMessage::Number(place.Game)});
    }
    const auto name = [](const std::string& n) {
        return TMessage::Plain(n.empty() ? std::string("?") : ShortenText(n, kMaxNameChars));
    };
    if (place.MoveNumber > 0) {
        return TMessage(TALVORO_TEXT("RecordMessages", "Партия %1 (%2 – %3), ход %4"),
                        {TMessage::Number(place.Game), name(place.White), name(place.Black),
                         TMessage::Number(place.MoveNumber)});
    }
    return TMessage(TALVORO_TEXT("RecordMessages", "Партия %1 (%2 – %3)"),
                    {TMessage::Number(place.Game), name(place.White), name(place.Black)});
}

}  // namespace

TRecordError MakeRecordError(const TRecordPlace& place, std::string_view token,
                             const TMessage& reason) {
    TRecordError error;
    error.Game = place.Game;
    error.MoveNumber = place.MoveNumber;
    // Kept whole up to a sane length, never cut inside a character.
    const std::string_view valid = token.substr(0, ValidUtf8Prefix(token));
    // The cut at 200 bytes may split a character, so the prefix is measured again: after one ASCII
    // byte and 99 two-byte letters, 199 bytes are kept and the half letter is dropped.
    error.Token =
        std::string(valid.substr(0, ValidUtf8Prefix(valid.substr(0, kMaxStoredTokenBytes))));
    // The games reader passes no token when the text ends inside a game, as there is nothing to
    // quote.
    if (token.empty()) {
        error.Text = TMessage(TALVORO_TEXT("RecordMessages", "%1: %2."), {Prefix(place), reason});
    } else {
        error.Text =
            TMessage(TALVORO_TEXT("RecordMessages", "%1: «%2» — %3."),
                     {Prefix(place), TMessage::Plain(ShortenText(token, kMaxTokenChars)), reason});
    }
    error.Message = error.Text.Text();
    return error;
}

TRecordError MakeTextError(std::string_view text, const TTextCheck& check) {
    TRecordError error;
    const TMessage line = TMessage::Plain(std::to_string(LineOfOffset(text, check.Offset)));
    if (check.Fault == ETextFault::NulByte) {
        error.Text = TMessage(TALVORO_TEXT("RecordMessages",
                                           "Это не текстовая запись партий: в строке %1 стоит "
                                           "нулевой байт, какие бывают только в двоичных файлах."),
                              {line});
    } else if (check.Fault == ETextFault::BadUtf16) {
        error.Text = TALVORO_TEXT("RecordMessages",
                                  "Текст начинается знаком кодировки UTF-16, но дальше записан "
                                  "не в ней: он обрывается посреди знака или испорчен.");
    } else {
        error.Text = TMessage(TALVORO_TEXT("RecordMessages",
                                           "Текст записан не в кодировке UTF-8: в строке %1 стоит "
                                           "байт, которого в UTF-8 быть не может."),
                              {line});
    }
    error.Message = error.Text.Text();
    return error;
}

// Used when no game was kept and none refused, as with a text of nothing but spaces and comments.
TRecordError MakeNoGameError() {
    TRecordError error;
    error.Text = TALVORO_TEXT("RecordMessages", "В тексте нет ни одной партии.");
    error.Message = error.Text.Text();
    return error;
}
