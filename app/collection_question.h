// Saving a game into a file that already holds several: the question what
// to do with it, and the text written after the answer. The file's other
// games are never lost: the game is added to them, put in place of the
// game that was opened from the file, or written into a new file.
#pragma once

#include <QString>
#include <string>

#include "game_record.h"

class QWidget;
class TGame;

// The game as it was opened from a file: its tags, moves and result; an
// empty Result when it was not opened from one.
TGameRecord OpenedRecordOf(const TGame& game);

// The text to write for `record` into `path`: `record` alone when `path`
// holds no file of several games. Otherwise asks whether to add the game to
// the file, replace the game `opened` (offered when the file holds it) or
// write a new file, whose name it then asks for into `path`. False when the
// person cancels.
bool TextToSave(QWidget* parent, QString& path, const TGameRecord& record,
                const TGameRecord& opened, std::string& text);
