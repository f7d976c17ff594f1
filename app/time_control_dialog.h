// The dialog for a clock of one's own: the minutes a player has, how many
// moves they are for (or the whole game), and what each move brings.
#pragma once

#include "time_control.h"

class QWidget;

// Asks for a control, starting from `control`; true with `control` set
// when the person confirmed.
bool AskTimeControl(QWidget* parent, TTimeControl& control);
