// The window icon: a blue tile with a sunken well holding red balls.
#pragma once

#include <QImage>
#include <vector>

namespace art {

// The sizes of the icon files, in pixels.
const std::vector<int>& IconSizes();

// A size x size icon with a transparent surround, laid out for its size so
// that the small ones stay crisp.
QImage DrawIcon(int size);

}  // namespace art
