// Reading: the text is checked as a whole, split into tokens, and every
// game's moves are replayed on the rules' position as they come.
#include <utility>

#include "game_record.h"
#include "move_token.h"
#include "record_lexer.h"
#include "record_messages.h"
#include "record_replay.h"
#include "text_check.h"

namespace {

const TTextSource kBadMove = TALVORO_TEXT(
    "RecordReader",
    "это не ход: ход пишется двумя цифрами от 1 до 9, например 87, 68X или 87(10), а пропуск "
    "хода — --");
const TTextSource kBadTag =
    TALVORO_TEXT("RecordReader", "это не строка заголовка: она пишется так: [Имя \"значение\"]");
const TTextSource kCutTag = TALVORO_TEXT(
    "RecordReader", "строка заголовка обрывается вместе с текстом, запись не закончена");
const TTextSource kCutComment = TALVORO_TEXT(
    "RecordReader", "комментарий не закрыт знаком «}» до конца текста, запись обрывается");

// The move text of one game: move numbers and moves, replayed as they come.
class TMoveTextReader {
public:
    void Reset() { replay_.Reset(); }
    int32_t MoveNumber() const { return replay_.MoveNumber(); }

    // Nothing when the token is accepted, else the reason.
    TMessage Take(const TRecordToken& token, std::vector<int32_t>& moves) {
        if (token.Kind == ETokenKind::MoveNumber) {
            return TakeMoveNumber(token);
        }
        TMoveToken move;
        if (!ParseMoveToken(token.Text, move)) {
            return kBadMove;
        }
        int32_t number = 0;
        TMessage reason = replay_.Check(move, number);
        if (reason.Empty()) {
            moves.push_back(number);
        }
        return reason;
    }

private:
    // A move number must be the one of the move that follows it, with "."
    // before White's move and "..." before Black's.
    TMessage TakeMoveNumber(const TRecordToken& token) const {
        const bool blackToMove = replay_.Mover() == 2;
        if (token.Number == replay_.MoveNumber() && token.BlackToMove == blackToMove) {
            return {};
        }
        const TMessage expected =
            TMessage::Plain(std::to_string(replay_.MoveNumber()) + (blackToMove ? "..." : "."));
        return blackToMove ? TMessage(TALVORO_TEXT("RecordReader",
                                                   "на этом месте ожидается «%1» или ход чёрных"),
                                      {expected})
                           : TMessage(TALVORO_TEXT("RecordReader",
                                                   "на этом месте ожидается «%1» или ход белых"),
                                      {expected});
    }

    TRecordReplay replay_;
};

// Reads a file of games token by token.
class TGamesReader {
public:
    explicit TGamesReader(std::string_view text) : lexer_(text) {}

    bool Read(std::vector<TGameRecord>& games, TRecordError& error) {
        for (;;) {
            const TRecordToken token = lexer_.Next();
            if (!inGame_ && !games_.empty() &&
                token.Gap.find_first_of("{;") != std::string_view::npos) {
                // Comments right after a result are the game's own.
                games_.back().ResultComment = CommentsIn(token.Gap);
            }
            if (token.Kind == ETokenKind::End) {
                break;
            }
            if (!inGame_) {
                StartGame();
            }
            TMessage reason = Take(token);
            if (!reason.Empty()) {
                error = MakeRecordError(Place(), token.Text, reason);
                return false;
            }
        }
        if (inGame_) {
            error = MakeRecordError(Place(), {}, CutOffReason());
            return false;
        }
        if (games_.empty()) {
            error = MakeNoGameError();
            return false;
        }
        games = std::move(games_);
        return true;
    }

private:
    void StartGame() {
        inGame_ = true;
        inMoves_ = false;
        game_ = TGameRecord{};
        moves_.Reset();
    }

    TMessage Take(const TRecordToken& token) {
        switch (token.Kind) {
            case ETokenKind::Tag:
                return TakeTag(token);
            case ETokenKind::CutTag:
                return kCutTag;
            case ETokenKind::BadTag:
                return kBadTag;
            case ETokenKind::CutComment:
                return kCutComment;
            case ETokenKind::Result:
                game_.Result = std::string(token.Text);
                games_.push_back(std::move(game_));
                inGame_ = false;
                return {};
            default:
                inMoves_ = true;
                return moves_.Take(token, game_.Moves);
        }
    }

    TMessage TakeTag(const TRecordToken& token) {
        if (inMoves_) {
            return TALVORO_TEXT("RecordReader",
                                "нет результата партии (1-0, 0-1, 1/2-1/2 или *) перед строкой "
                                "заголовка следующей партии, запись партии оборвана");
        }
        game_.Tags.push_back({std::string(token.Name), UnescapeTagValue(token.RawValue)});
        return {};
    }

    TMessage CutOffReason() const {
        if (!inMoves_) {
            return TALVORO_TEXT(
                "RecordReader",
                "запись партии обрывается после строк заголовка: нет ни ходов, ни результата");
        }
        return TALVORO_TEXT("RecordReader",
                            "запись партии обрывается: в конце нет результата партии (1-0, 0-1, "
                            "1/2-1/2 или *)");
    }

    TRecordPlace Place() const {
        TRecordPlace place;
        place.Game = static_cast<int32_t>(games_.size()) + 1;
        place.White = game_.Tag("White");
        place.Black = game_.Tag("Black");
        place.MoveNumber = inMoves_ ? moves_.MoveNumber() : 0;
        return place;
    }

    TRecordLexer lexer_;
    TMoveTextReader moves_;
    std::vector<TGameRecord> games_;
    TGameRecord game_;
    bool inGame_ = false;
    bool inMoves_ = false;
};

bool CheckText(std::string_view text, TRecordError& error) {
    const TTextCheck check = CheckRecordText(text);
    if (check.Fault != ETextFault::None) {
        error = MakeTextError(text, check);
        return false;
    }
    return true;
}

// One token of move text that stands alone: no tags, nothing after a result.
TMessage TakeAlone(const TRecordToken& token, TMoveTextReader& reader, bool& afterResult,
                   std::vector<int32_t>& moves) {
    switch (token.Kind) {
        case ETokenKind::CutComment:
            return kCutComment;
        case ETokenKind::Tag:
        case ETokenKind::CutTag:
        case ETokenKind::BadTag:
            return TALVORO_TEXT("RecordReader",
                                "строк заголовка здесь быть не может, нужны только ходы");
        default:
            break;
    }
    if (afterResult) {
        return TALVORO_TEXT("RecordReader", "после результата партии текст продолжаться не может");
    }
    if (token.Kind == ETokenKind::Result) {
        afterResult = true;
        return {};
    }
    return reader.Take(token, moves);
}

}  // namespace

bool ReadGameRecords(std::string_view text, std::vector<TGameRecord>& games, TRecordError& error) {
    games.clear();
    error = {};
    if (!CheckText(text, error)) {
        return false;
    }
    TGamesReader reader(text);
    return reader.Read(games, error);
}

bool ReadMoveText(std::string_view text, std::vector<int32_t>& moves, TRecordError& error) {
    moves.clear();
    error = {};
    if (!CheckText(text, error)) {
        return false;
    }
    TRecordLexer lexer(text);
    TMoveTextReader reader;
    std::vector<int32_t> read;
    bool afterResult = false;
    for (TRecordToken token = lexer.Next(); token.Kind != ETokenKind::End; token = lexer.Next()) {
        const TMessage reason = TakeAlone(token, reader, afterResult, read);
        if (!reason.Empty()) {
            TRecordPlace place;
            place.MoveNumber = reader.MoveNumber();
            error = MakeRecordError(place, token.Text, reason);
            return false;
        }
    }
    moves = std::move(read);
    return true;
}
