// The colours shared by all artwork. The face colour and the transparent key
// are fixed by the views that draw the pictures; the rest is our taste.
#pragma once

#include <QColor>

namespace art {

inline const QColor kFace{0x33, 0x66, 0xCC};            // the board's face
inline const QColor kTransparentKey{0xFF, 0xFF, 0xFF};  // keyed out of the ball
inline const QColor kBallBody{0xCC, 0x33, 0x33};        // the ball, lit head-on

// A sunken well lit from the upper left: the top and left walls face away
// from the light, the bottom and right walls towards it.
inline const QColor kWallTop{0x1C, 0x3B, 0x7E};
inline const QColor kWallLeft{0x25, 0x4A, 0x96};
inline const QColor kWallRight{0x55, 0x88, 0xE2};
inline const QColor kWallBottom{0x6E, 0x9C, 0xEC};
inline const QColor kFloor{0x2B, 0x58, 0xB4};

// The inset behind the white count digits: dark enough for them to read.
inline const QColor kBoxInset{0x17, 0x30, 0x68};
inline const QColor kBoxShadow{0x0E, 0x1F, 0x45};
inline const QColor kBoxLight{0x7F, 0xA6, 0xEE};

// Shadow under white lettering.
inline const QColor kLetterShadow{0x08, 0x14, 0x30};

}  // namespace art
