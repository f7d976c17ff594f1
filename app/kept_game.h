// Where the game in progress is kept between runs.
#pragma once

#include <QString>

// The kept game's file in the user's data folder.
QString KeptGamePath();
// Beside it, what a network game kept there needs to be resumed.
QString KeptNetGamePath();
