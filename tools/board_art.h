// The pictures behind the board's views: the cells (plain and tuz, for each
// row) and the base.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// A cell, 76 x 180 times `scale`. Side 1 has the count box at the top and the
// numero sign at the bottom, side 2 the reverse; a tuz carries its name
// across its well: ТУЗ, or the word of another language.
QImage DrawCell(int side, bool tuz, int scale, const QString& tuzWord = QString::fromUtf8("ТУЗ"));

// A base, 684 x 72 times `scale`: the count box on the left, the trough.
QImage DrawBase(int scale);

}  // namespace art
