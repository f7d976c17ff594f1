/*
 * Cuts a record text into tokens in one forward pass. Next steps over the gap of spaces and
 * comments, then reads a tag if it stands on '[' and a word otherwise; a word is tried as a move
 * number before it is taken as a result or a move. The shared state is the position at_, which
 * moves past whatever a token reports, broken ones included, so a caller can repeat Next until
 * End. Separate helpers turn a gap into comment text and tag values to and from their escaped
 * form.
 */
#include "record_lexer.h"

#include <algorithm>

namespace {

// Bytes of Cyrillic letters, which may be negative as char, match nothing here, and the locale
// plays no part.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a token ends: at a space or where a comment begins.
bool EndsWord(char c) {
    return IsSpace(c) || c == '{' || c == ';';
}

bool IsResult(std::string_view word) {
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

}  // namespace

// The writer puts '_' for whatever this refuses, so both sides must keep to one set of characters.
bool IsTagNameChar(char c) {
    return IsAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

TRecordLexer::TRecordLexer(std::string_view text) : text_(text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Without this the mark's three bytes would stick to the first token, and a leading '[' would
    // not be seen as a tag.
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        at_ = kByteOrderMark.size();
    }
}

TRecordToken TRecordLexer::Next() {
    TRecordToken token;
    const size_t gapStart = at_;
    // On an unclosed comment the token already holds the CutComment and its Gap stays empty.
    if (!SkipGaps(token)) {
        return token;
    }
    token.Gap = text_.substr(gapStart, at_ - gapStart);
    if (at_ == text_.size()) {
        return token;  // End
    }
    // SkipGaps stopped at something that is no space, '{' or ';', so ReadWord has at least one
    // character to take and Next cannot stall.
    TRecordToken next = text_[at_] == '[' ? ReadTag() : ReadWord();
    next.Gap = token.Gap;
    return next;
}

bool TRecordLexer::SkipGaps(TRecordToken& cut) {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (IsSpace(c)) {
            ++at_;
        } else if (c == ';') {
            // Only '\n' ends this comment, and it is consumed too; at the end of the text a
            // missing '\n' is no error.
            const size_t end = text_.find('\n', at_);
            at_ = end == std::string_view::npos ? text_.size() : end + 1;
        } else if (c == '{') {
            // Braces do not nest: in "{a {b} c}" the comment ends after b, and "c}" is read as a
            // word.
            const size_t end = text_.find('}', at_);
            if (end == std::string_view::npos) {
                cut.Kind = ETokenKind::CutComment;
                cut.Text = text_.substr(at_);
                // The rest of the text is used up, so the following call gives End.
                at_ = text_.size();
                return false;
            }
            at_ = end + 1;
        } else {
            break;
        }
    }
    return true;
}

TRecordToken TRecordLexer::ReadTag() {
    // A tag ends on its own line: a value never holds a line break, so the
    // writer can keep every value. The line is scanned only as far as the
    // tag goes, so that many tags on one long line stay cheap.
    const size_t start = at_;
    const auto inLine = [&](size_t i) {
        return i < text_.size() && text_[i] != '\r' && text_[i] != '\n';
    };
    const auto skipBlanks = [&](size_t i) {
        while (inLine(i) && (text_[i] == ' ' || text_[i] == '\t')) {
            ++i;
        }
        return i;
    };
    size_t i = skipBlanks(start + 1);
    const size_t nameStart = i;
    while (inLine(i) && IsTagNameChar(text_[i])) {
        ++i;
    }
    const size_t nameEnd = i;
    i = skipBlanks(i);
    // Blanks are optional here, so [White"x"] passes, but an empty name does not.
    if (nameEnd == nameStart || !inLine(i) || text_[i] != '"') {
        return BadTag(start, i);
    }
    const size_t valueStart = ++i;
    while (inLine(i) && text_[i] != '"') {
        // A backslash takes the next character with it, so the quote in a\"b does not end the
        // value. The inLine test keeps the step of two from jumping over a line break or the end
        // of the text.
        i += text_[i] == '\\' && inLine(i + 1) ? 2 : 1;
    }
    if (!inLine(i)) {
        return BadTag(start, i);
    }
    const size_t valueEnd = i;
    i = skipBlanks(i + 1);
    if (!inLine(i) || text_[i] != ']') {
        return BadTag(start, i);
    }
    at_ = i + 1;
    TRecordToken token;
    token.Kind = ETokenKind::Tag;
    token.Text = text_.substr(start, at_ - start);
    token.Name = text_.substr(nameStart, nameEnd - nameStart);
    token.RawValue = text_.substr(valueStart, valueEnd - valueStart);
    return token;
}

// A tag line that broke at `failed`: shown up to the end of its line, and
// cut off when the text ended before the tag did.
TRecordToken TRecordLexer::BadTag(size_t start, size_t failed) {
    // The search starts at the failure, which is still on the tag's line. With no break left, npos
    // is brought down to the text's size. For [White "abe the token is CutTag if the text stops
    // there, BadTag if a line break follows.
    const size_t lineEnd = std::min(text_.find_first_of("\r\n", failed), text_.size());
    TRecordToken token;
    token.Kind = failed >= text_.size() ? ETokenKind::CutTag : ETokenKind::BadTag;
    token.Text = text_.substr(start, lineEnd - start);
    at_ = lineEnd;
    return token;
}

TRecordToken TRecordLexer::ReadWord() {
    TRecordToken token;
    // A refusal leaves at_ alone, so "1-0" fails at its '-' and is read again below as a whole
    // word.
    if (ReadMoveNumber(token)) {
        return token;
    }
    const size_t start = at_;
    while (at_ < text_.size() && !EndsWord(text_[at_])) {
        ++at_;
    }
    token.Text = text_.substr(start, at_ - start);
    token.Kind = IsResult(token.Text) ? ETokenKind::Result : ETokenKind::Move;
    return token;
}

// "12." or "12..." - also when the move follows without a space, "12.87".
bool TRecordLexer::ReadMoveNumber(TRecordToken& token) {
    constexpr size_t kMaxDigits = 6;
    size_t i = at_;
    int32_t number = 0;
    // Six digits keep the number at 999999 or less, well inside int32_t. A seventh digit stands
    // where the dot should be, so the word falls through to Move.
    while (i < text_.size() && IsAsciiDigit(text_[i]) && i - at_ < kMaxDigits) {
        number = number * 10 + (text_[i] - '0');
        ++i;
    }
    if (i == at_ || i == text_.size() || text_[i] != '.') {
        return false;
    }
    size_t dots = 0;
    while (i < text_.size() && text_[i] == '.') {
        ++dots;
        ++i;
    }
    // "12..87" is refused here and becomes one Move token as a whole, while "12.87" gives the
    // number 12 and then the move 87 with an empty Gap.
    if (dots != 1 && dots != 3) {
        return false;
    }
    token.Kind = ETokenKind::MoveNumber;
    token.Text = text_.substr(at_, i - at_);
    token.Number = number;
    token.BlackToMove = dots == 3;
    at_ = i;
    return true;
}

std::string CommentsIn(std::string_view gap) {
    std::string comments;
    for (size_t at = gap.find_first_of("{;"); at != std::string_view::npos;
         at = gap.find_first_of("{;", at)) {
        const size_t end = gap.find(gap[at] == '{' ? '}' : '\n', at);
        // A ";" comment that ends with the text has no '\n', so it runs to the end of the gap.
        const size_t stop = end == std::string_view::npos ? gap.size() : end;
        if (!comments.empty()) {
            comments += ' ';
        }
        comments += gap.substr(at + 1, stop - at - 1);
        // Resuming at the closing mark skips any '{' or ';' inside the comment just copied: "
        // {a;b} ;c" gives "a;b c".
        at = stop;
    }
    return comments;
}

std::string UnescapeTagValue(std::string_view raw) {
    std::string value;
    value.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // The pair is consumed together, so the second backslash of "\\" cannot escape what
        // follows it. A lone backslash at the end is kept.
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
            ++i;
        }
        value += raw[i];
    }
    return value;
}

// Undone exactly by UnescapeTagValue: a"b is written a\"b and read back as a"b.
std::string EscapeTagValue(std::string_view value) {
    std::string raw;
    raw.reserve(value.size());
    for (char c : value) {
        if (c == '"' || c == '\\') {
            raw += '\\';
        }
        raw += c;
    }
    return raw;
}
