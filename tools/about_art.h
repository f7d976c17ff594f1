// The picture of the about box: title, a board in perspective, credits.
#pragma once

#include <QImage>

namespace art {

// 320 x 240.
QImage DrawAboutPicture();

}  // namespace art
