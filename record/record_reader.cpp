// Reading: the text is checked as a whole, split into tokens, and every
// game's moves are replayed on the rules' position as they come.
#include <utility>

#include "game_record.h"
#include "move_token.h"
#include "record_lexer.h"
#include "record_messages.h"
#include "record_replay.h"
#include "record_rules.h"
#include "text_check.h"
#include "text_encoding.h"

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
    void Reset(ERules rules = ERules::Program) { replay_.Reset(rules); }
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

// Reads a file of games token by token. Strict, the first refused game
// refuses the whole text; otherwise a refused game is noted and skipped,
// and a game whose moves end without a result, at the end of the text or
// before the next game's tag lines, reads as unfinished ("*").
class TGamesReader {
public:
    TGamesReader(std::string_view text, bool strict) : text_(text), lexer_(text), strict_(strict) {}

    bool Read(std::vector<TGameRecord>& games, std::vector<TRecordError>& refused,
              TRecordError& error) {
        bool stopped = false;
        for (;;) {
            const TRecordToken token = lexer_.Next();
            if (!inGame_ && lastKept_ && games_.back().TextEnd == 0) {
                // Comments right after a result are the game's own, and so
                // is the text up to the next token.
                if (token.Gap.find_first_of("{;") != std::string_view::npos) {
                    games_.back().ResultComment = CommentsIn(token.Gap);
                }
                games_.back().TextEnd = OffsetOf(token);
            }
            if (token.Kind == ETokenKind::End) {
                break;
            }
            if (skipping_ && Skipped(token)) {
                continue;
            }
            if (!inGame_) {
                StartGame(token);
            }
            const TMessage reason = Take(token);
            if (reason.Empty()) {
                continue;
            }
            refused_.push_back(MakeRecordError(Place(), token.Text, reason));
            if (strict_ || token.Kind == ETokenKind::CutComment) {
                stopped = true;  // nothing after an unclosed comment is text
                break;
            }
            SkipGame(token);
        }
        if (!stopped && inGame_ && !strict_ && inMoves_) {
            KeepUnfinished(text_.size());
        } else if (!stopped && inGame_) {
            refused_.push_back(MakeRecordError(Place(), {}, CutOffReason()));
        }
        if (games_.empty() || (strict_ && !refused_.empty())) {
            error = refused_.empty() ? MakeNoGameError() : refused_.front();
            return false;
        }
        games = std::move(games_);
        refused = std::move(refused_);
        return true;
    }

private:
    void StartGame(const TRecordToken& first) {
        inGame_ = true;
        inMoves_ = false;
        lastKept_ = false;
        game_ = TGameRecord{};
        game_.FileNumber = ++gamesStarted_;
        game_.TextBegin = OffsetOf(first);
        moves_.Reset();
    }

    // Where `token` begins in the text; the end of the text for End.
    size_t OffsetOf(const TRecordToken& token) const {
        return token.Kind == ETokenKind::End
                   ? text_.size()
                   : static_cast<size_t>(token.Text.data() - text_.data());
    }

    // The game read so far ends here without a result.
    void KeepUnfinished(size_t end) {
        game_.Result = "*";
        game_.TextEnd = end;
        games_.push_back(std::move(game_));
        inGame_ = false;
        lastKept_ = false;
    }

    // A refused game is passed over from the token that broke it up to its
    // result, or up to the next game's first tag line once its moves began.
    // A tag line that came where the result should have been begins that
    // next game at once.
    void SkipGame(const TRecordToken& broken) {
        inGame_ = false;
        if (broken.Kind == ETokenKind::Tag && inMoves_) {
            StartGame(broken);
            TakeTag(broken);
            return;
        }
        skipping_ = true;
        skippingMoves_ = inMoves_;
    }

    // Whether `token` belongs to the game being passed over.
    bool Skipped(const TRecordToken& token) {
        switch (token.Kind) {
            case ETokenKind::Result:
                skipping_ = false;
                return true;
            case ETokenKind::Tag:
                skipping_ = !skippingMoves_;
                return skipping_;
            case ETokenKind::Move:
            case ETokenKind::MoveNumber:
                skippingMoves_ = true;
                return true;
            default:
                return true;
        }
    }

    TMessage Take(const TRecordToken& token) {
        switch (token.Kind) {
            case ETokenKind::Tag:
                if (inMoves_ && !strict_) {
                    KeepMoveComment(token);
                    KeepUnfinished(OffsetOf(token));
                    StartGame(token);
                }
                return TakeTag(token);
            case ETokenKind::CutTag:
                return kCutTag;
            case ETokenKind::BadTag:
                return kBadTag;
            case ETokenKind::CutComment:
                return kCutComment;
            case ETokenKind::Result:
                KeepMoveComment(token);
                game_.Result = std::string(token.Text);
                games_.push_back(std::move(game_));
                inGame_ = false;
                lastKept_ = true;
                return {};
            default:
                KeepMoveComment(token);
                if (!inMoves_) {
                    // The tags are all read: the moves play by the rules they name.
                    moves_.Reset(RecordRules(game_));
                }
                inMoves_ = true;
                return moves_.Take(token, game_.Moves);
        }
    }

    // The comments before a token of the move text follow the last move.
    void KeepMoveComment(const TRecordToken& token) {
        if (game_.Moves.empty() || token.Gap.find_first_of("{;") == std::string_view::npos) {
            return;
        }
        const int32_t after = static_cast<int32_t>(game_.Moves.size());
        std::string text = CommentsIn(token.Gap);
        auto& comments = game_.MoveComments;
        if (!comments.empty() && comments.back().After == after) {
            comments.back().Text += ' ' + text;
        } else {
            comments.push_back({after, std::move(text)});
        }
    }

    TMessage TakeTag(const TRecordToken& token) {
        if (inMoves_) {
            return TALVORO_TEXT("RecordReader",
                                "нет результата партии (1-0, 0-1, 1/2-1/2 или *) перед строкой "
                                "заголовка следующей партии, запись партии оборвана");
        }
        std::string value = UnescapeTagValue(token.RawValue);
        if (token.Name == kRulesTag && !RulesNamed(value)) {
            return TALVORO_TEXT("RecordReader",
                                "таких правил нет: в строке Rules пишется program (правила "
                                "программы) или tournament (турнирные)");
        }
        game_.Tags.push_back({std::string(token.Name), std::move(value)});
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
        place.Game = gamesStarted_;
        place.White = game_.Tag("White");
        place.Black = game_.Tag("Black");
        place.MoveNumber = inMoves_ ? moves_.MoveNumber() : 0;
        return place;
    }

    const std::string_view text_;
    TRecordLexer lexer_;
    const bool strict_;
    TMoveTextReader moves_;
    std::vector<TGameRecord> games_;
    std::vector<TRecordError> refused_;
    TGameRecord game_;
    int32_t gamesStarted_ = 0;
    bool inGame_ = false;
    bool inMoves_ = false;
    bool lastKept_ = false;       // the last game ended was read, not refused
    bool skipping_ = false;       // passing over a refused game
    bool skippingMoves_ = false;  // and its moves have begun
};

// The text to read: `bytes` themselves when they are UTF-8, else `bytes`
// decoded into `decoded`. False, with the reason, for a text that cannot
// be read at all.
bool TextToRead(std::string_view bytes, std::string& decoded, std::string_view& text,
                TRecordError& error) {
    if (!TextInUtf8(bytes, decoded, text)) {
        error = MakeTextError(bytes, {ETextFault::BadUtf16, 0});
        return false;
    }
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

bool ReadGameRecords(std::string_view bytes, std::vector<TGameRecord>& games, TRecordError& error) {
    games.clear();
    error = {};
    std::string decoded;
    std::string_view text;
    if (!TextToRead(bytes, decoded, text, error)) {
        return false;
    }
    TGamesReader reader(text, true);
    std::vector<TRecordError> refused;
    return reader.Read(games, refused, error);
}

bool ReadReadableGames(std::string_view bytes, std::vector<TGameRecord>& games,
                       std::vector<TRecordError>& refused, TRecordError& error) {
    games.clear();
    refused.clear();
    error = {};
    std::string decoded;
    std::string_view text;
    if (!TextToRead(bytes, decoded, text, error)) {
        return false;
    }
    TGamesReader reader(text, false);
    return reader.Read(games, refused, error);
}

bool ReadMoveText(std::string_view bytes, std::vector<int32_t>& moves, TRecordError& error,
                  std::string* result) {
    moves.clear();
    error = {};
    if (result != nullptr) {
        *result = "*";
    }
    std::string decoded;
    std::string_view text;
    if (!TextToRead(bytes, decoded, text, error)) {
        return false;
    }
    TRecordLexer lexer(text);
    TMoveTextReader reader;
    std::vector<int32_t> read;
    bool afterResult = false;
    std::string given = "*";
    for (TRecordToken token = lexer.Next(); token.Kind != ETokenKind::End; token = lexer.Next()) {
        if (token.Kind == ETokenKind::Result && !afterResult) {
            given = std::string(token.Text);
        }
        const TMessage reason = TakeAlone(token, reader, afterResult, read);
        if (!reason.Empty()) {
            TRecordPlace place;
            place.MoveNumber = reader.MoveNumber();
            error = MakeRecordError(place, token.Text, reason);
            return false;
        }
    }
    moves = std::move(read);
    if (result != nullptr) {
        *result = std::move(given);
    }
    return true;
}
