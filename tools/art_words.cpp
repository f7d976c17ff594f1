#include "art_words.h"

namespace art {

TArtWords SourceWords() {
    return {QString(), QString::fromUtf8("ТУЗ"), QString::fromUtf8("Игра в лунки для двоих")};
}

std::vector<TArtWords> AllWords() {
    return {
        SourceWords(),
        // The tuz is "тұздық" where Kazakh players name the board's parts
        // (отау, қазан, тұздық, құмалақ).
        {QStringLiteral("_kk"), QString::fromUtf8("ТҰЗДЫҚ"),
         QString::fromUtf8("Екеуге арналған құмалақ ойыны")},
        {QStringLiteral("_en"), QStringLiteral("TUZ"), QStringLiteral("A game of cells for two")},
    };
}

}  // namespace art
