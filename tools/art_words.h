// The words drawn into the artwork, in each of the program's languages:
// the tuz's name on its cell, the sign before the cell numbers and the
// about picture's subtitle. Russian comes without a suffix in res/, the
// others with theirs ("TUZ1_kk.bmp", "CELL1_en.bmp", "about_en.jpg").
#pragma once

#include <QString>
#include <vector>

namespace art {

struct TArtWords {
    QString Suffix;    // "" for Russian, "_kk", "_en"
    QString Tuz;       // on a tuz cell: "ТУЗ"
    QString Subtitle;  // under the about picture's title
    // The number strips show "№" before the number the views draw; a
    // language without it shows the plain number.
    bool NumeroSign = true;
};

// Russian, the language of the sources.
TArtWords SourceWords();
// Russian, then Kazakh and English.
std::vector<TArtWords> AllWords();

}  // namespace art
