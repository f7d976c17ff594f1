// The main window's title: the program's name and whose turn it is.
#pragma once

#include <QString>

// What the title depends on, read from the window after every change.
struct TTitleState {
    bool playComputer = true;       // the computer plays the upper row
    bool gameStarted = false;       // a click of this game has been taken
    bool finished = false;          // the result has been announced
    bool computerReplying = false;  // the computer is answering the person's move
    int curPlayer = 0;              // between two people: who moves next
    int moveTop = 1;                // the next free entry of the history
};

// "Talvoro": the program's name, the caption of its notices.
QString ProgramTitle();

// "Talvoro — ваш ход" and the like.
QString WindowTitle(const TTitleState& state);
