// The keys the main window handles itself, ahead of the focused control.
// One table serves the key handling and the check that the help names
// every key.
#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

enum class TKeyCommand {
    NewGame,
    TakeBack,
    PlayCell,
    Redo,
    Hint,
    Analyse,
    Open,
    Save,
    ReviewStart,
    FullScreen,
    TurnBoard,
    Copy,
    Paste,
    Help,
    Quit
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

// Key preview: sees every key press meant for `window` or its children
// before the focused control does, and runs the window's command for each
// key of the table once per press (a held key again with each repeat
// where the table says so). Installed on the application while it lives.
class TKeyPreview : public QObject {
public:
    using TCommand = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    TKeyPreview(QWidget* window, TCommand command);
    ~TKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPropagatedKey(const QKeyEvent* event, const QWidget* target) const;

    QWidget* window_;
    TCommand command_;
    // Key presses whose command has run and whose travel up to the parents
    // may not be over yet, each with the control that received it first.
    // The event's fields guard against a later press that reuses the
    // address of one delivered before.
    struct TKeyInFlight {
        const QKeyEvent* event;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp;
        QPointer<QWidget> target;
    };
    std::vector<TKeyInFlight> keysInFlight_;
    int commandDepth_ = 0;  // commands running, one inside another
};
