#include "game_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "window_title.h"

namespace {

struct GameLine {
    Q_DECLARE_TR_FUNCTIONS(GameLine)
};

// The tag's value, or nothing when the record does not know it: a value
// of question marks and dots alone says "unknown".
QString Known(const std::vector<TRecordTag>& tags, const char* name) {
    for (const TRecordTag& tag : tags) {
        if (tag.Name != name) {
            continue;
        }
        const QString value = QString::fromStdString(tag.Value).simplified();
        const bool unknown =
            std::all_of(value.begin(), value.end(), [](QChar c) { return c == '?' || c == '.'; });
        return unknown ? QString() : value;
    }
    return {};
}

bool WrittenHere(const std::vector<TRecordTag>& tags) {
    return Known(tags, "Event") == ProgramTitle() && Known(tags, "Site") == ProgramTitle();
}

}  // namespace

bool NamesItsPlayers(const std::vector<TRecordTag>& tags) {
    return !WrittenHere(tags) &&
           !(Known(tags, "White").isEmpty() && Known(tags, "Black").isEmpty());
}

QString PlaceAndDateText(const std::vector<TRecordTag>& tags) {
    QStringList where;
    for (const char* name : {"Event", "Site"}) {
        if (const QString value = Known(tags, name); !value.isEmpty() && value != ProgramTitle()) {
            where << value;
        }
    }
    QStringList parts;
    if (!where.isEmpty()) {
        parts << where.join(QStringLiteral(", "));
    }
    if (const QString date = Known(tags, "Date"); !date.isEmpty()) {
        parts << date;
    }
    if (const QString round = Known(tags, "Round"); !round.isEmpty()) {
        parts << GameLine::tr("тур %1").arg(round);
    }
    return parts.join(QStringLiteral(" · "));
}

QString ResultText(const TResultLine& line) {
    const QString score = QStringLiteral("%1 : %2").arg(line.Balls[1]).arg(line.Balls[2]);
    QString said;
    if (line.Result == 1 || line.Result == 2) {
        said = line.OnTime ? GameLine::tr("Победа по времени: %1").arg(line.WinnerName)
                           : GameLine::tr("Победа: %1").arg(line.WinnerName);
    } else if (line.Result == 3) {
        said = GameLine::tr("Ничья");
    } else {
        return GameLine::tr("Счёт %1").arg(score);
    }
    return said + QStringLiteral(" · ") + score;
}
