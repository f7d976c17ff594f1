#include "window_keys.h"

const std::vector<TWindowKey>& WindowKeys() {
    // Ctrl+R and Ctrl+Z look at Ctrl alone, so Ctrl+Shift+R works as well,
    // and go on to the focused control. The cell keys are the window's
    // alone: the move list would otherwise jump to the row whose number
    // starts with the digit. A held cell key plays once, not one move more
    // with every repeat that arrives after the move has been shown. Home
    // shows the start of the game; the list would select its first row.
    // Keys that open a box or think act once per press.
    static const std::vector<TWindowKey> keys = {
        {Qt::Key_R, Qt::Key_R, true, false, true, TKeyCommand::NewGame, "Ctrl+R"},
        {Qt::Key_Z, Qt::Key_Z, true, false, true, TKeyCommand::TakeBack, "Ctrl+Z"},
        {Qt::Key_1, Qt::Key_9, false, true, false, TKeyCommand::PlayCell, "1–9"},
        {Qt::Key_Y, Qt::Key_Y, true, false, true, TKeyCommand::Redo, "Ctrl+Y"},
        {Qt::Key_H, Qt::Key_H, true, false, false, TKeyCommand::Hint, "Ctrl+H"},
        {Qt::Key_O, Qt::Key_O, true, false, false, TKeyCommand::Open, "Ctrl+O"},
        {Qt::Key_S, Qt::Key_S, true, false, false, TKeyCommand::Save, "Ctrl+S"},
        {Qt::Key_Home, Qt::Key_Home, false, true, true, TKeyCommand::ReviewStart, "Home"},
    };
    return keys;
}

const TWindowKey* FindWindowKey(int key, Qt::KeyboardModifiers modifiers) {
    // The digits of the number pad count as the digits above the letters.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    for (const TWindowKey& entry : WindowKeys()) {
        if (key < entry.firstKey || key > entry.lastKey) {
            continue;
        }
        const bool matches =
            entry.withCtrl ? held.testFlag(Qt::ControlModifier) : held == Qt::KeyboardModifiers();
        if (matches) {
            return &entry;
        }
    }
    return nullptr;
}
