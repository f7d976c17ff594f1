// The two columns of the move list, fitted to its width.
#pragma once

class QTreeWidget;

// The caption column is as wide as "250:" needs (move numbers run past
// 100 in long games); the text column takes the rest of the visible width
// and follows it when the vertical scroll bar comes and goes, so that the
// list never needs a horizontal one.
void FitMoveListColumns(QTreeWidget* list);
