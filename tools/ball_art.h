// The ball: a red, shaded sphere on pure white, the colour keyed out when the
// ball is drawn.
#pragma once

#include <QImage>

#include "raster.h"

namespace art {

// A (24 * scale)-pixel square picture. Pure white exactly outside the disc;
// the edge pixels blend towards the colour of a well, so that the keyed ball
// sits cleanly on the board.
QImage DrawBall(int scale);

// The shaded sphere alone, centred on (cx, cy) in pixel coordinates, for
// pictures that lay balls straight onto their background.
Shader SphereShader(double cx, double cy, double radius);

}  // namespace art
