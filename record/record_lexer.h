// Splits a record text into its tokens: tag lines, move numbers, moves,
// results. Spaces, line breaks and comments ("{...}", and ";" to the end
// of the line) between tokens are skipped. Works on the text in place;
// every token's Text points into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class ETokenKind {
    End,         // nothing but spaces and comments remain
    Tag,         // [Name "value"]
    CutTag,      // a tag line that the end of the text cuts off
    BadTag,      // a line that starts with '[' but is no tag line
    CutComment,  // "{" with no "}" after it
    MoveNumber,  // "12." before White's move, "12..." before Black's
    Move,        // anything else up to the next space or comment
    Result,      // "1-0", "0-1", "1/2-1/2" or "*"
};

struct TRecordToken {
    ETokenKind Kind = ETokenKind::End;
    std::string_view Text;      // the token as it stands in the text
    std::string_view Gap;       // the spaces and comments before it
    std::string_view Name;      // Tag: the name
    std::string_view RawValue;  // Tag: the value between the quotes, escapes not yet undone
    int32_t Number = 0;         // MoveNumber: the number
    bool BlackToMove = false;   // MoveNumber: written with "..."
};

class TRecordLexer {
public:
    explicit TRecordLexer(std::string_view text);

    TRecordToken Next();

private:
    // Skips spaces and comments; false at a comment the text never closes.
    bool SkipGaps(TRecordToken& cut);
    TRecordToken ReadTag();
    TRecordToken BadTag(size_t start, size_t failed);
    TRecordToken ReadWord();
    bool ReadMoveNumber(TRecordToken& token);

    std::string_view text_;
    size_t at_ = 0;
};

// The text of the comments in `gap` (a token's Gap), without their "{}"
// or ";", joined by a space.
std::string CommentsIn(std::string_view gap);

// A tag value with the escapes "\"" and "\\" undone; any other backslash
// stays as it is.
std::string UnescapeTagValue(std::string_view raw);
// The value written for a tag line, with '"' and '\' escaped.
std::string EscapeTagValue(std::string_view value);
// Letters, digits and '_' make a tag name; it starts with a letter or digit.
bool IsTagNameChar(char c);
