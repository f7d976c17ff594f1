// Reading and writing record files on disk, with reasons in the program's
// words when that fails.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "game_record.h"

// Reads every game of the file. False, with `why` a sentence for the
// person, when the file cannot be read or its text is refused.
bool ReadRecordFile(const QString& path, std::vector<TGameRecord>& games, QString& why);
// Reads the games of the file that can be read, and in `refused` why each
// of the others cannot. False, with `why`, when the file cannot be read or
// no game of it can.
bool ReadReadableRecordFile(const QString& path, std::vector<TGameRecord>& games,
                            std::vector<TRecordError>& refused, QString& why);
// Reads the text of a record file, refusing one larger than any record.
bool ReadRecordText(const QString& path, std::string& text, QString& why);

// Today as a record's Date tag writes it: "2026.12.17".
std::string RecordDateToday();

// Writes `text` to the file whole or not at all: a failed write leaves an
// earlier file as it was. False, with `why`, on failure.
bool WriteRecordFile(const QString& path, const std::string& text, QString& why);
