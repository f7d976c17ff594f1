// The engine's endgame tables: `setoption name EndgameTables value FOLDER`
// and the folder the program looks in at its start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_session.h"

// The folder the window builds the tables into: the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share) and talvoro/talvoro/endgame-tables.
// Empty when neither is set.
std::string DefaultTablesFolder();

// Loads the layers in `folder` into the session, in place of any loaded
// before; `none` (or an empty folder name) leaves it without tables. The
// folder is only read, and only the layer files by their own names. The
// answer: an `info string` with the balls the tables reach by each set of
// rules (a search probes those of the position's rules), or an error.
std::vector<std::string> LoadTables(std::string_view folder, TEngineSession& session);
