// Writing: tags as given, then the moves replayed to learn what the
// notation says of each, wrapped to 80 columns.
#include <string>

#include "game_record.h"
#include "move_token.h"
#include "record_lexer.h"
#include "record_replay.h"
#include "text_check.h"

namespace {

constexpr size_t kLineWidth = 80;

// Keeps a tag name readable: only the characters a name may hold.
std::string CleanTagName(std::string_view name) {
    std::string clean;
    for (char c : name) {
        clean += IsTagNameChar(c) ? c : '_';
    }
    return clean.empty() ? std::string("Tag") : clean;
}

// Keeps a tag value on its line and in UTF-8; nothing else changes.
std::string CleanTagValue(std::string_view value) {
    std::string clean;
    clean.reserve(value.size());
    while (!value.empty()) {
        const size_t valid = ValidUtf8Prefix(value);
        for (char c : value.substr(0, valid)) {
            clean += c == '\r' || c == '\n' ? ' ' : c;
        }
        value.remove_prefix(valid);
        if (!value.empty()) {
            clean += "\xEF\xBF\xBD";  // U+FFFD for the byte that breaks UTF-8
            value.remove_prefix(1);
        }
    }
    return clean;
}

// A comment as it is written: in braces, or after ";" when it holds a "}"
// (the line must end after it); a comment that holds both a "}" and a line
// break has its "}" turned into ")". Reading it back gives the same text.
std::string CommentText(std::string_view comment) {
    std::string clean;
    clean.reserve(comment.size());
    while (!comment.empty()) {
        const size_t valid = ValidUtf8Prefix(comment);
        for (char c : comment.substr(0, valid)) {
            clean += c == '\0' ? ' ' : c;
        }
        comment.remove_prefix(valid);
        if (!comment.empty()) {
            clean += "\xEF\xBF\xBD";  // U+FFFD for the byte that breaks UTF-8
            comment.remove_prefix(1);
        }
    }
    if (clean.find('}') == std::string::npos) {
        return '{' + clean + '}';
    }
    if (clean.find('\n') == std::string::npos) {
        return ';' + clean;
    }
    for (char& c : clean) {
        c = c == '}' ? ')' : c;
    }
    return '{' + clean + '}';
}

bool IsKnownResult(std::string_view result) {
    return result == "1-0" || result == "0-1" || result == "1/2-1/2" || result == "*";
}

// Collects words into lines of at most kLineWidth columns.
class TLineFiller {
public:
    explicit TLineFiller(std::string& out) : out_(out) {}

    void Add(const std::string& word) {
        if (column_ > 0 && column_ + 1 + word.size() > kLineWidth) {
            out_ += '\n';
            column_ = 0;
        }
        if (column_ > 0) {
            out_ += ' ';
            ++column_;
        }
        out_ += word;
        column_ += word.size();
    }

    // A comment after ";" runs to the end of its line.
    void AddComment(const std::string& comment) {
        Add(comment);
        if (comment.front() == ';') {
            EndLine();
        }
    }

    void EndLine() {
        out_ += '\n';
        column_ = 0;
    }

private:
    std::string& out_;
    size_t column_ = 0;
};

void WriteTags(const TGameRecord& game, std::string& out) {
    for (const TRecordTag& tag : game.Tags) {
        out += '[' + CleanTagName(tag.Name) + " \"" + EscapeTagValue(CleanTagValue(tag.Value)) +
               "\"]\n";
    }
    if (!game.Tags.empty()) {
        out += '\n';
    }
}

void WriteMoves(const TGameRecord& game, std::string& out) {
    TLineFiller line(out);
    TRecordReplay replay;
    auto comment = game.MoveComments.begin();
    for (size_t i = 0; i < game.Moves.size(); ++i) {
        // A move number goes with White's move so that a line never ends on it.
        const std::string prefix =
            replay.Mover() == 1 ? std::to_string(replay.MoveNumber()) + ". " : std::string();
        line.Add(prefix + FormatMoveToken(replay.Play(game.Moves[i])));
        const int32_t after = static_cast<int32_t>(i) + 1;
        while (comment != game.MoveComments.end() && comment->After <= after) {
            if (comment->After == after) {
                line.AddComment(CommentText(comment->Text));
            }
            ++comment;
        }
    }
    line.Add(IsKnownResult(game.Result) ? game.Result : std::string("*"));
    if (!game.ResultComment.empty()) {
        line.Add(CommentText(game.ResultComment));
    }
    line.EndLine();
}

}  // namespace

std::string WriteGameRecords(const std::vector<TGameRecord>& games) {
    std::string out;
    for (size_t i = 0; i < games.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        WriteTags(games[i], out);
        WriteMoves(games[i], out);
    }
    return out;
}
