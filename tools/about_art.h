// The picture of the about box: title, a board in perspective, credits.
#pragma once

#include <QImage>

namespace art {

// 320 x 240 logical pixels, drawn at `scale` times that size (1 or 2).
QImage DrawAboutPicture(int scale = 1);

}  // namespace art
