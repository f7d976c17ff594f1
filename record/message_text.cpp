#include "message_text.h"

#include <algorithm>
#include <ostream>

namespace {

// The Russian form for `count`: 1, 21, 101 take the first; 2-4, 22-24 the
// second; 0, 5-20, 25-30, 111-114 the third.
size_t RussianForm(int32_t count) {
    const int32_t lastTwo = count % 100;
    const int32_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return 2;
    }
    if (last == 1) {
        return 0;
    }
    return last >= 2 && last <= 4 ? 1 : 2;
}

void ReplaceCount(std::string& text, int32_t count) {
    const std::string number = std::to_string(count);
    for (size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
}

}  // namespace

std::string SourceLanguage(const TTextSource& source, int32_t count) {
    std::string text = source.Source == nullptr ? "" : source.Source;
    if (!source.Counted) {
        return text;
    }
    // The forms for one, a few and many; a missing form falls back to the last one.
    std::vector<std::string> forms;
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        forms.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    std::string form = forms[std::min(RussianForm(count < 0 ? 0 : count), forms.size() - 1)];
    ReplaceCount(form, count);
    return form;
}

TMessage::TMessage(TTextSource source, std::vector<TMessage> parts)
    : source_(source), parts_(std::move(parts)) {}

TMessage TMessage::Count(TTextSource source, int32_t count) {
    TMessage message(source);
    message.count_ = count;
    return message;
}

TMessage TMessage::Plain(std::string text) {
    TMessage message;
    message.plain_ = std::move(text);
    return message;
}

std::string TMessage::Text(const TTranslation& translation) const {
    if (source_.Source == nullptr) {
        return plain_;
    }
    const std::string pattern = translation(source_, count_);
    // One pass, so that a part's own "%1" (a token can say anything) is
    // never taken for a place.
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const size_t part = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && part < parts_.size()) {
            text += parts_[part].Text(translation);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const TMessage& message) {
    return out << message.Text();
}
