#include "endgame_tables.h"

TEndgameTables::TLoadReport TEndgameTables::Load(const std::string& folder, int32_t maxBalls) {
    TLoadReport report;
    for (const ERules rules : kTableRules) {
        const TEndgameLayers::TLoadReport read = Of(rules).Load(folder, maxBalls);
        if (read.Error != ELayerFileError::None && report.Error == ELayerFileError::None) {
            report = {read.Error, rules, read.FailedLayer};
        }
    }
    return report;
}
