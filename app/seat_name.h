// The name a computer's seat plays under, for a game between two
// computers, where the way of play chosen in the menu names nobody.
#pragma once

#include <QString>

class TSeat;

// «Компьютер (уровень 3)», «Компьютер (мастер)», «Программа talvoro-engine»
// (the file's name); empty for a
// person and for a player on another computer.
QString SeatName(const TSeat& seat);
