// The picture of the about box: title, a board in perspective, credits.
#pragma once

#include <QImage>

#include "art_words.h"

namespace art {

// 320 x 240 logical pixels, drawn at `scale` times that size (1 or 2), with
// the words of a language.
QImage DrawAboutPicture(int scale = 1, const TArtWords& words = SourceWords());

}  // namespace art
