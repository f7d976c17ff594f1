// The ball: a red, shaded sphere on pure white, the colour keyed out when the
// ball is drawn.
#pragma once

#include <QImage>

namespace art {

// A (24 * scale)-pixel square picture. Pure white exactly outside the disc;
// the edge pixels blend towards the colour of a well, so that the keyed ball
// sits cleanly on the board.
QImage DrawBall(int scale);

}  // namespace art
