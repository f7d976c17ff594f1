// The menu "Язык": each language named in itself, a choice that takes
// effect at once and is remembered; and the window saying its texts again
// when the language changes.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "about_box.h"
#include "language.h"
#include "main_window.h"
#include "move_list.h"

namespace {
const QString kLanguageKey = QStringLiteral("language");
}  // namespace

void TForm1::AddLanguageMenu() {
    N6 = menuBar()->addMenu(QString());
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const QString& code : LanguageCodes()) {
        // A language's name is the same in every language: it is not translated.
        QAction* item =
            N6->addAction(LanguageName(code), this, [this, code] { LanguageClick(code); });
        item->setCheckable(true);
        group->addAction(item);
        LanguageItems.push_back(item);
    }
    ShowLanguage();
}

void TForm1::ShowLanguage() {
    const QStringList codes = LanguageCodes();
    for (int i = 0; i < codes.size(); ++i) {
        LanguageItems[static_cast<size_t>(i)]->setChecked(codes[i] == CurrentLanguage());
    }
}

void TForm1::LanguageClick(const QString& code) {
    if (SetLanguage(code)) {
        RememberChoice(kLanguageKey, code);
    }
    ShowLanguage();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

// Everything the window says: the menu, the title, the views' labels, the
// list's rows as a screen reader reads them, the analysis in their tool
// tips, and the help if it is open. The about box, the boxes and the
// analysis's progress window say their own texts again themselves.
void TForm1::Retranslate() {
    RetranslateMenu();
    ShowLanguage();
    // The title as it stands: during a move it waits for the board.
    setWindowTitle(WindowTitle(shownTitle_));
    LabelBoardViews();
    lvRep->Relabel();
    if (analysed_) {
        lvRep->ShowAnalysis(game_, &*analysed_);
    }
    Help.Retranslate();
}
