// A whole board as the program shows it, with balls in the cells and the
// bases: the raw material of the about picture.
#pragma once

#include <QImage>

#include "art_words.h"

namespace art {

// The ball with its white key made transparent, as the views draw it.
QImage KeyedBall(int scale);

// The 684 x 504 board (times `scale`) in a position from the middle of a
// game, one tuz on each side, its cells in the words of a language, without
// the labels the views draw.
QImage DrawBoardScene(int scale, const TArtWords& words = SourceWords());

}  // namespace art
