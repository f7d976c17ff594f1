// The files of the endgame tables: one a layer, in the folder given.
//
// A file holds a header (a magic word, the format version, the layer's
// balls, its number of values and a checksum of them; from version 2 the
// rules too) and the values. The program's rules keep the first version,
// which names no rules, so their files read as they always have; the
// tournament rules' files are of version 2, named apart. A
// file is read only whole and only when every field agrees with the layer
// it names and its checksum holds; anything else is refused with the
// reason. Files are written to a temporary name and renamed, so a folder
// never holds a half-written layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules_kind.h"

enum class ELayerFileError {
    None,
    Missing,     // no file by the layer's name
    Unreadable,  // the file could not be read
    NotATable,   // the magic word or the version is not ours
    WrongLayer,  // the file names another layer or another number of values
    WrongRules,  // the file holds a layer by the other rules
    Truncated,   // fewer values than the header says, or more
    Damaged,     // the checksum does not hold, or a byte is no value
    NotWritten,  // the file could not be written
};

// English words for an error, for the engine's and the tool's messages.
const char* LayerFileErrorText(ELayerFileError error);

// The file name of the layer with `balls` balls on the board by `rules`.
std::string LayerFileName(ERules rules, int32_t balls);

ELayerFileError WriteLayerFile(const std::string& folder, ERules rules, int32_t balls,
                               const std::vector<uint8_t>& values);
// Reads the layer into `values`, which holds the layer's expected number of
// values when it succeeds and is left empty when it does not.
ELayerFileError ReadLayerFile(const std::string& folder, ERules rules, int32_t balls,
                              uint64_t expectedValues, std::vector<uint8_t>& values);
