// The program's only messages: a Yes/No question and a plain notice.
// Buttons carry Russian captions of their own, so nothing depends on a
// system translation being installed.
#pragma once

#include <QString>

class QWidget;

// "Да" is the default button; Escape and closing the box answer "Нет".
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

// A modal notice with a single "OK" button.
void ShowNotice(QWidget* parent, const QString& caption, const QString& text);

// The notice over `window` at once if it is on the screen, else as soon as
// it is shown; a window hidden for good (closing) never shows it.
void ShowNoticeWhenShown(QWidget* window, const QString& caption, const QString& text);
