#include "monkey_events.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>

#include "cell_view.h"
#include "game_board.h"
#include "main_window.h"

namespace {

struct TWeighted {
    TEventKind kind;
    int weight;  // per thousand events
    const char* name;
};

// Mostly clicks, as in play; take-backs often enough to unwind games; new
// games and exits rarely, so that games get long and some of them end.
constexpr std::array<TWeighted, 16> kEvents = {{
    {TEventKind::ClickLower, 656, "click lower"},
    {TEventKind::ClickUpper, 170, "click upper"},
    {TEventKind::CtrlZ, 40, "Ctrl+Z"},
    {TEventKind::CtrlR, 6, "Ctrl+R"},
    {TEventKind::CtrlShiftR, 3, "Ctrl+Shift+R"},
    {TEventKind::CtrlY, 20, "Ctrl+Y"},
    {TEventKind::MenuComputer, 20, "menu computer"},
    {TEventKind::MenuBeginner, 15, "menu level 1"},
    {TEventKind::MenuMiddle, 15, "menu level 3"},
    {TEventKind::MenuHigh, 10, "menu level 5"},
    {TEventKind::MenuNewGame, 3, "menu new game"},
    {TEventKind::MenuBack, 15, "menu take back"},
    {TEventKind::MenuRedo, 10, "menu redo"},
    {TEventKind::MenuAbout, 10, "menu about"},
    {TEventKind::MenuRules, 4, "menu rules"},
    {TEventKind::MenuExit, 3, "menu exit"},
}};

constexpr int TotalWeight() {
    int total = 0;
    for (const TWeighted& entry : kEvents) {
        total += entry.weight;
    }
    return total;
}

const TWeighted& EntryOf(TEventKind kind) {
    for (const TWeighted& entry : kEvents) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return kEvents.front();
}

// Short pauses mostly, so that several events land in every move; now and
// then a longer one, so that some events find the window at rest.
int DrawPause(std::mt19937_64& random) {
    const int roll = static_cast<int>(random() % 100);
    if (roll < 35) {
        return 0;
    }
    if (roll < 70) {
        return 1;
    }
    if (roll < 95) {
        return 2 + static_cast<int>(random() % 4);
    }
    return 10 + static_cast<int>(random() % 20);
}

// Input goes in through the platform's entry points, one event at a time
// and without the extra pass over pending events that QTest's helpers make
// after each: so the window meets the monkey's events only where it would
// meet a person's, in its own pauses and modal boxes. Each step first
// checks that the window is still there, since a step may have closed it.

int NextTimestamp() {
    // Far enough apart that no two clicks make a double click.
    static int timestamp = 0;
    timestamp += 1000;
    return timestamp;
}

void ClickCell(TForm1& form, int index) {
    ClickThroughPlatform(form.Board->CellView[static_cast<size_t>(index)]);
}

// The modifiers down and the key down now; the key up and the modifiers
// up `holdMs` later, each with the modifier state a keyboard reports. As
// on a real server, the releases arrive while the work the press started
// is still running its pauses or showing its question.
void PressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers, int holdMs) {
    const QPointer<QWindow> window = form.windowHandle();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    auto send = [window](QEvent::Type type, int code, Qt::KeyboardModifiers held) {
        if (window) {
            qt_handleKeyEvent(window, type, code, held);
        }
    };
    Qt::KeyboardModifiers held = Qt::ControlModifier;
    if (shift) {
        held |= Qt::ShiftModifier;
    }
    // Queued first: the press below may run the whole work inside itself.
    QTimer::singleShot(holdMs, qApp, [send, key, held, shift] {
        send(QEvent::KeyRelease, key, held);
        if (shift) {
            send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
        }
        send(QEvent::KeyRelease, Qt::Key_Control, {});
    });
    send(QEvent::KeyPress, Qt::Key_Control, {});
    if (shift) {
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    }
    send(QEvent::KeyPress, key, held);
}

// How long a key is held: taken from the event's cell number, which keys
// do not use otherwise, so that a seed's sequence of events stays as it was.
int KeyHold(const TMonkeyEvent& event) {
    return 5 * event.Number;
}

TDelivery Trigger(QAction* action) {
    if (QApplication::activeModalWidget() != nullptr) {
        return TDelivery::Blocked;
    }
    action->trigger();
    return TDelivery::Delivered;
}

}  // namespace

void ClickThroughPlatform(QWidget* target) {
    QWidget* top = target->window();
    const QPointer<QWindow> window = top->windowHandle();
    if (!window) {
        return;
    }
    const QPointF local = target->mapTo(top, target->rect().center());
    const QPointF global = window->mapToGlobal(local);
    const int timestamp = NextTimestamp();
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    if (window) {
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 1);
    }
}

TMonkeyEvent DrawEvent(std::mt19937_64& random) {
    static_assert(TotalWeight() == 1000, "weights are per thousand");
    TMonkeyEvent event;
    int roll = static_cast<int>(random() % TotalWeight());
    for (const TWeighted& entry : kEvents) {
        if (roll < entry.weight) {
            event.Kind = entry.kind;
            break;
        }
        roll -= entry.weight;
    }
    event.Number = 1 + static_cast<int>(random() % 9);
    event.PauseMs = DrawPause(random);
    return event;
}

QString Describe(const TMonkeyEvent& event) {
    QString text = QString::fromLatin1(EntryOf(event.Kind).name);
    if (event.Kind == TEventKind::ClickLower || event.Kind == TEventKind::ClickUpper) {
        text += QStringLiteral(" %1").arg(event.Number);
    }
    return text;
}

bool IsMenuCommand(TEventKind kind) {
    switch (kind) {
        case TEventKind::ClickLower:
        case TEventKind::ClickUpper:
        case TEventKind::CtrlZ:
        case TEventKind::CtrlR:
        case TEventKind::CtrlShiftR:
        case TEventKind::CtrlY:
            return false;
        default:
            return true;
    }
}

TDelivery Deliver(const TMonkeyEvent& event, TForm1& form) {
    switch (event.Kind) {
        case TEventKind::ClickLower:
            ClickCell(form, event.Number);
            return TDelivery::Delivered;
        case TEventKind::ClickUpper:
            ClickCell(form, event.Number + 9);
            return TDelivery::Delivered;
        case TEventKind::CtrlZ:
            PressKey(form, Qt::Key_Z, Qt::ControlModifier, KeyHold(event));
            return TDelivery::Delivered;
        case TEventKind::CtrlR:
            PressKey(form, Qt::Key_R, Qt::ControlModifier, KeyHold(event));
            return TDelivery::Delivered;
        case TEventKind::CtrlShiftR:
            PressKey(form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, KeyHold(event));
            return TDelivery::Delivered;
        case TEventKind::CtrlY:
            PressKey(form, Qt::Key_Y, Qt::ControlModifier, KeyHold(event));
            return TDelivery::Delivered;
        case TEventKind::MenuComputer:
            return Trigger(form.N9);
        case TEventKind::MenuBeginner:
            return Trigger(form.BeginnerLevel);
        case TEventKind::MenuMiddle:
            return Trigger(form.MiddleLevel);
        case TEventKind::MenuHigh:
            return Trigger(form.HighLevel);
        case TEventKind::MenuNewGame:
            return Trigger(form.N8);
        case TEventKind::MenuBack:
            return Trigger(form.mnBack);
        case TEventKind::MenuRedo:
            return Trigger(form.mnRedo);
        case TEventKind::MenuAbout:
            return Trigger(form.N3);
        case TEventKind::MenuRules:
            return Trigger(form.mnRules);
        case TEventKind::MenuExit:
            return Trigger(form.N7);
    }
    return TDelivery::Blocked;
}
