// The main window's title: the program's name and whose turn it is.
#pragma once

#include <QString>

// What the title depends on, read from the game after every change.
struct TTitleState {
    bool playComputer = true;       // the computer plays the upper row
    bool finished = false;          // the result has been announced
    bool computerReplying = false;  // the computer is answering the person's move
    int toMove = 1;                 // the player to move; 0 when either may begin
    bool computers = false;         // two computers play each other
};

// "Talvoro": the program's name, the caption of its notices.
QString ProgramTitle();

// "Talvoro — ваш ход" and the like.
QString WindowTitle(const TTitleState& state);
