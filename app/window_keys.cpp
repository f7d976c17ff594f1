// The keys the window handles ahead of the focused control, and the key
// preview that finds them.
#include "window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Counts one more for the lifetime of a scope.
class ScopedCounter {
public:
    explicit ScopedCounter(int& count) : count_(count) { ++count_; }
    ~ScopedCounter() { --count_; }
    ScopedCounter(const ScopedCounter&) = delete;
    ScopedCounter& operator=(const ScopedCounter&) = delete;

private:
    int& count_;
};

}  // namespace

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
        {Qt::Key_A, Qt::Key_A, true, false, false, TKeyCommand::Analyse, "Ctrl+A"},
        {Qt::Key_O, Qt::Key_O, true, false, false, TKeyCommand::Open, "Ctrl+O"},
        {Qt::Key_S, Qt::Key_S, true, false, false, TKeyCommand::Save, "Ctrl+S"},
        {Qt::Key_Home, Qt::Key_Home, false, true, true, TKeyCommand::ReviewStart, "Home"},
        {Qt::Key_F11, Qt::Key_F11, false, true, false, TKeyCommand::FullScreen, "F11"},
        {Qt::Key_T, Qt::Key_T, true, false, false, TKeyCommand::TurnBoard, "Ctrl+T"},
        {Qt::Key_C, Qt::Key_C, true, false, false, TKeyCommand::Copy, "Ctrl+C"},
        {Qt::Key_V, Qt::Key_V, true, false, false, TKeyCommand::Paste, "Ctrl+V"},
        {Qt::Key_F1, Qt::Key_F1, false, true, false, TKeyCommand::Help, "F1"},
        {Qt::Key_Q, Qt::Key_Q, true, false, false, TKeyCommand::Quit, "Ctrl+Q"},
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

TKeyPreview::TKeyPreview(QWidget* window, TCommand command)
    : window_(window), command_(std::move(command)) {
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() {
    qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // A release seen while no shortcut runs comes after its press has
    // travelled all the way. One that arrives while a shortcut runs (the
    // server sends it during the work's pauses or while its question is
    // shown) forgets nothing: that press has still to travel to the parents.
    if (event->type() == QEvent::KeyRelease && commandDepth_ == 0) {
        keysInFlight_.clear();
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (target->window() == window_ && !IsPropagatedKey(key, target)) {
            if (commandDepth_ == 0) {
                keysInFlight_.clear();
            }
            keysInFlight_.push_back({key, key->key(), key->modifiers(), key->timestamp(), target});
            const TWindowKey* entry = FindWindowKey(key->key(), key->modifiers());
            if (entry != nullptr && (entry->repeats || !key->isAutoRepeat())) {
                const ScopedCounter running(commandDepth_);
                command_(key->key(), key->modifiers());
            }
            if (entry != nullptr && entry->consumed) {
                return true;
            }
        }
    }
    // Apart from the cell keys, the key is not consumed: the focused control
    // still receives it.
    return QObject::eventFilter(watched, event);
}

// A key press that a control leaves unhandled travels on to its parents,
// and the filter sees it again at each of them; it must count only once.
// Presses that arrive during the work (a second press, auto-repeat) are
// remembered beside the first, so none of them counts twice either.
bool TKeyPreview::IsPropagatedKey(const QKeyEvent* event, const QWidget* target) const {
    for (const TKeyInFlight& key : keysInFlight_) {
        if (key.event == event && key.key == event->key() && key.modifiers == event->modifiers() &&
            key.timestamp == event->timestamp() && key.target && target->isAncestorOf(key.target)) {
            return true;
        }
    }
    return false;
}
