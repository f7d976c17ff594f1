// The program's only messages: a Yes/No question and a plain notice.
// Buttons carry captions of the program's own, so nothing depends on a
// system translation being installed.
//
// A box's caption and text come as makers that say them in the language
// spoken at the moment; a box that is open when the language changes says
// its caption, its text and its buttons again.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// A text made anew in the language spoken now.
using TText = std::function<QString()>;

// "Да" is the default button; Escape and closing the box answer "Нет".
bool AskYesNo(QWidget* parent, const TText& caption, const TText& text);
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

// A modal notice with a single "OK" button; `detail`, when given, is said
// below the text in a smaller hand.
void ShowNotice(QWidget* parent, const TText& caption, const TText& text, const TText& detail = {});
void ShowNotice(QWidget* parent, const QString& caption, const QString& text);

// The notice over `window` at once if it is on the screen, else as soon as
// it is shown; a window hidden for good (closing) never shows it.
void ShowNoticeWhenShown(QWidget* window, const TText& caption, const TText& text);
void ShowNoticeWhenShown(QWidget* window, const QString& caption, const QString& text);
