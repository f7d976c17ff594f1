// What the board's views say about themselves: the tool tip under the
// pointer and the name a screen reader reads, both the same words.
#pragma once

#include <QString>
#include <cstdint>

class QTreeWidgetItem;
class TGameBoard;

// "Лунка №3 игрока №1: 9", with " (вы)" or " (компьютер)" after the
// player against the computer.
QString CellLabel(int32_t number, int32_t player, int32_t count, bool playComputer);
// "Туз игрока №2", named after the player who claimed it.
QString TuzLabel(int32_t claimant, bool playComputer);
// "База игрока №1: 0".
QString BaseLabel(int32_t player, int32_t count, bool playComputer);

// "Ход 12: 2-1-10": a row of the move list as a screen reader reads it.
// Player 1's rows carry their caption's number, player 2's rows the number
// of the move they answer. `moveTop` is MoveTop when the row is filed.
QString MoveRowLabel(int32_t moveTop, int32_t player, const QString& text);
// Gives both items of the row that label as their accessible text.
void LabelMoveRow(QTreeWidgetItem* row, const QString& label);

// Gives every cell and base view of the board the label of what the
// position holds there. Views whose label is unchanged are left alone, so
// this is cheap enough to run after every ball shown.
void LabelBoard(TGameBoard& board, bool playComputer);
