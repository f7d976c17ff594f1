// The question at the start when a network game was left unfinished: go
// on with the friend, giving the game's code again, or not.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// Opens the question over `parent` without waiting; `answer` hears the
// code given, or nothing when the person declined. The dialog deletes
// itself once answered.
QDialog* OpenResumeOffer(QWidget* parent, const QString& text,
                         std::function<void(std::optional<QString> code)> answer);
