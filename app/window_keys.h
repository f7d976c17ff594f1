// The keys the main window handles itself, ahead of the focused control.
// One table serves the key handling and the check that the help names
// every key.
#pragma once

#include <Qt>
#include <vector>

enum class TKeyCommand {
    NewGame,
    TakeBack,
    PlayCell,
    Redo,
    Hint,
    Analyse,
    Open,
    Save,
    ReviewStart
};

struct TWindowKey {
    int firstKey;  // a Qt::Key; with lastKey a range of keys
    int lastKey;
    bool withCtrl;  // true: Ctrl among the modifiers (others allowed);
                    // false: no modifier at all
    bool consumed;  // the focused control does not see the key
    bool repeats;   // a held key acts again with each repeat
    TKeyCommand command;
    const char* helpName;  // how the help names the key(s)
};

const std::vector<TWindowKey>& WindowKeys();

// The entry for this key press, or nullptr.
const TWindowKey* FindWindowKey(int key, Qt::KeyboardModifiers modifiers);
