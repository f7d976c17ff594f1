// Sentences a person reads, kept apart from the language they are shown in.
//
// The layers under the window (the record reader, the saved game) are
// plain C++ and know no translation system. What they have to say they
// say as a message: a source text in Russian with numbered places for its
// parts (%1 to %9, as Qt writes them) and the parts themselves, each a
// message again or plain words (a token, a name, a number) shown as they
// stand. The window puts a message into the person's language: it
// translates every source and fills in the parts. Untranslated, a message
// reads as its Russian source; so the engine and the tests see it.
//
// TALVORO_TEXT(context, source) marks a source for Qt's lupdate, which is
// told that it spells QT_TRANSLATE_NOOP (TALVORO_TEXT_N: QT_TRANSLATE_N_NOOP),
// so the translation files hold it under that context. A counted source
// (TALVORO_TEXT_N) holds %n for its number and lists its Russian forms for
// one, a few and many, parted by "|": "%n шар|%n шара|%n шаров"; a
// translation gives its language's own forms of it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct TTextSource {
    const char* Context = nullptr;
    const char* Source = nullptr;
    bool Counted = false;
};

#define TALVORO_TEXT(context, source) (TTextSource{context, source, false})
#define TALVORO_TEXT_N(context, source) (TTextSource{context, source, true})

// Puts a source into a language: its translation, with %n filled in for
// `count` (and the form for it chosen) where the source is counted.
using TTranslation = std::function<std::string(const TTextSource& source, int32_t count)>;

// The source language: the source as it is written; of a counted one, its
// Russian form for `count` with the number in it.
std::string SourceLanguage(const TTextSource& source, int32_t count);

class TMessage {
public:
    TMessage() = default;  // nothing to say
    // The source with its parts for %1, %2, ... in that order. Not explicit:
    // a source alone is a message.
    TMessage(TTextSource source, std::vector<TMessage> parts = {});
    // A counted source with its number.
    static TMessage Count(TTextSource source, int32_t count);
    // Words shown as they stand in every language.
    static TMessage Plain(std::string text);
    // A number, in digits in every language.
    static TMessage Number(int32_t number) { return Plain(std::to_string(number)); }

    bool Empty() const { return source_.Source == nullptr && plain_.empty(); }
    // The message in a language, the source language unless told.
    std::string Text(const TTranslation& translation = SourceLanguage) const;

private:
    TTextSource source_;
    int32_t count_ = -1;
    std::string plain_;
    std::vector<TMessage> parts_;
};

// The message in the source language, for test failures.
std::ostream& operator<<(std::ostream& out, const TMessage& message);
