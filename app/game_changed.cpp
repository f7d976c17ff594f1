// What follows every change of the game the person can see.
#include "main_window.h"

void TForm1::GameChanged() {
    UpdateTitle();
    LabelBoardViews();
}
