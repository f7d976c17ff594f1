// The main window's title: the program's name and whose turn it is, or
// which position is shown under review.
#pragma once

#include <QString>

// What the title depends on, read from the game after every change.
struct TTitleState {
    bool playComputer = true;       // the computer plays the upper row
    bool finished = false;          // the result has been announced
    bool computerReplying = false;  // the computer is answering the person's move
    int toMove = 1;                 // the player to move; 0 when either may begin
    bool computers = false;         // two computers play each other
    // Under review: the moves shown (0 the start, -1 the game as it
    // stands), the list's number of the last of them and its notation.
    int reviewed = -1;
    int reviewedNumber = 0;
    QString reviewedMove;
};

// "Talvoro": the program's name, the caption of its notices.
QString ProgramTitle();

// "Talvoro — ваш ход" and the like; under review "Talvoro — просмотр:
// после хода 12 (2-1-10)".
QString WindowTitle(const TTitleState& state);
