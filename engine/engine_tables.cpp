#include "engine_tables.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

std::string DefaultTablesFolder() {
    std::filesystem::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (data / "talvoro" / "talvoro" / "endgame-tables").string();
}

std::vector<std::string> LoadTables(std::string_view folder, TEngineSession& session) {
    if (folder.empty() || folder == "none") {
        session.SetTables(nullptr);
        return {"info string no endgame tables"};
    }
    auto tables = std::make_shared<TEndgameTables>();
    const TEndgameTables::TLoadReport report = tables->Load(std::string(folder));
    // Refused, the tables loaded before stay, as after any other error.
    if (report.Error != ELayerFileError::None) {
        return {"error endgame tables: " + LayerFileName(report.Rules, report.FailedLayer) + ": " +
                LayerFileErrorText(report.Error)};
    }
    if (tables->MaxBalls() == 0) {
        return {"error endgame tables: no layer in the folder"};
    }
    std::string reach;
    for (const ERules rules : kTableRules) {
        const int32_t balls = tables->MaxBalls(rules);
        reach += (reach.empty() ? " up to " : ", up to ") + std::to_string(balls) +
                 " balls by the " + std::string(RulesName(rules)) + " rules";
    }
    session.SetTables(std::move(tables));
    return {"info string endgame tables" + reach};
}
