#include "art_words.h"

namespace art {

TArtWords SourceWords() {
    return {QString(), QString::fromUtf8("ТУЗ"), QString::fromUtf8("Игра в лунки для двоих"), true};
}

std::vector<TArtWords> AllWords() {
    return {
        SourceWords(),
        // The tuz is "тұздық" where Kazakh players name the board's parts
        // (отау, қазан, тұздық, құмалақ). Kazakh sets "№" before a number
        // as Russian does ("№ 5 мектеп", "№ 3 автобус"), so its cells keep
        // the sign and share the Russian pictures.
        {QStringLiteral("_kk"), QString::fromUtf8("ТҰЗДЫҚ"),
         QString::fromUtf8("Екеуге арналған құмалақ ойыны"), true},
        // "№" is foreign to English readers, and "No." before every number
        // crowds the strip for nothing: English boards of sowing games number
        // their pits plainly, so the English cells show the number alone.
        {QStringLiteral("_en"), QStringLiteral("TUZ"), QStringLiteral("A game of cells for two"),
         false},
    };
}

}  // namespace art
