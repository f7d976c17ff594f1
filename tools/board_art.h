// The pictures behind the board's views: the cells (plain and tuz, for each
// row) and the base.
#pragma once

#include <QImage>

#include "art_words.h"

namespace art {

// A cell, 76 x 180 times `scale`, in the words of a language. Side 1 has the
// count box at the top and the number strip (with the numero sign, where
// the language writes one) at the bottom, side 2 the reverse; a tuz carries
// its name across its well.
QImage DrawCell(int side, bool tuz, int scale, const TArtWords& words = SourceWords());

// A base, 684 x 72 times `scale`: the count box on the left, the trough.
QImage DrawBase(int scale);

}  // namespace art
