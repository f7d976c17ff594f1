#include "monkey_run.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

#include "game_board.h"
#include "main_window.h"
#include "move_list.h"

namespace {

// Compared with the whole text of a box: a question or notice that differs by one character is
// reported as unknown and fails the run.
const QString kCloseQuestion = QStringLiteral("Вы действительно хотите закрыть программу?");
const QString kNewGameQuestion = QStringLiteral("Вы действительно хотите закончить текущую игру?");
const QStringList kResults = {QStringLiteral("Победил игрок №1"),
                              QStringLiteral("Победил игрок №2"), QStringLiteral("Ничья")};

constexpr size_t kRecentEvents = 12;
// Counted limits, not timeouts: far beyond what a working window needs.
constexpr int64_t kMaxUnquietEvents = 20000;  // events before the work must have ended
constexpr int64_t kMaxSkipped = 20000;        // events before a closed window must be gone
constexpr int64_t kMaxDrainTicks = 200000;    // polls before the last work must have ended

// Nothing shown, held or thought about: the master's reply, which comes
// from its thread, is work still under way.
bool Quiet(const TForm1& form) {
    return !form.Working() && !form.Board->Busy() && !form.Thinking();
}

}  // namespace

// The events and the answers draw from separate generators with the same seed, so the number of
// boxes answered does not shift the sequence of events.
TMonkeyRun::TMonkeyRun(const Settings& settings)
    : settings_(settings), events_(settings.Seed), answerer_(settings.Seed) {
    answerer_.OnQuestion = [this](const QString& text, bool yes) { OnQuestion(text, yes); };
    answerer_.OnNotice = [this](const QString& text) { OnNotice(text); };
    answerer_.OnAbout = [this] {
        if (closeConfirmed_) {
            Fail(QStringLiteral("the about box appeared after the exit was confirmed"));
        }
    };
    answerer_.OnStranger = [this](const QString& what) {
        Fail(QStringLiteral("a modal window nobody can answer: %1").arg(what));
    };
    drainTimer_.setInterval(1);
    connect(&drainTimer_, &QTimer::timeout, this, [this] { Drain(); });
}

TMonkeyRun::~TMonkeyRun() {
    // Deleted here, while the members are still alive, because the board's hook calls back into
    // this object. After Run the pointer is normally null already and this does nothing.
    delete form_.data();
}

bool TMonkeyRun::Run() {
    ScheduleNext();
    QApplication::exec();
    // After a failure the loops have unwound; the window may still be there.
    delete form_.data();
    return !failed_;
}

void TMonkeyRun::ScheduleNext() {
    if (failed_ || draining_) {
        return;
    }
    // Numbers every drawn event, blocked and skipped ones too, so the numbers in a report can run
    // ahead of figures_.Delivered.
    const int64_t index = nextIndex_++;
    const TMonkeyEvent event = DrawEvent(events_);
    QTimer::singleShot(event.PauseMs, Qt::PreciseTimer, this,
                       [this, index, event] { Fire(index, event); });
}

void TMonkeyRun::Fire(int64_t index, const TMonkeyEvent& event) {
    if (failed_) {
        return;
    }
    // Work started by an earlier event may have ended during the pause, so the window is checked
    // before this event disturbs it again.
    CheckWhenQuiet();
    if (failed_) {
        return;
    }
    // Counts deliveries, not drawn events: with Events at 5000 and 300 blocked or skipped, the run
    // goes on past 5300 drawn events. Nothing is scheduled on this path, which ends the stream.
    if (figures_.Delivered >= settings_.Events) {
        StartDrain();
        return;
    }
    // Comes before ScheduleNext because OpenWindow waits in the event loop, and an event firing
    // during that wait would meet a window not yet exposed.
    if (form_.isNull() && !OpenWindow()) {
        return;
    }
    // Before the delivery: the next event must be able to arrive inside the
    // work this one starts.
    ScheduleNext();
    if (!WindowReachable(index, event)) {
        return;
    }
    if (IsMenuCommand(event.Kind)) {
        if (QApplication::activeModalWidget() != nullptr) {
            Log(index, event, "blocked by a modal box");
            ++figures_.Blocked;
            return;
        }
        const int64_t answered = answerer_.Answered();
        QTimer::singleShot(
            0, this, [this, index, event, answered] { PickMenuItem(index, event, answered); });
        return;
    }
    DeliverNow(index, event, *form_);
    CheckWhenQuiet();
}

// Second step of a menu command, a pass of the event loop after Fire. The window may have closed
// or opened a box in between, so Fire's tests are made again. An event dropped because of a
// failure, the drain or a missing window enters no figure.
void TMonkeyRun::PickMenuItem(int64_t index, const TMonkeyEvent& event, int64_t answeredBefore) {
    // Once draining, the last events are past and the window is probed.
    if (failed_ || draining_ || form_.isNull() || !WindowReachable(index, event)) {
        return;
    }
    // A box may have opened and been answered between the two steps. No modal widget is left then,
    // and only the changed count gives it away.
    if (answerer_.Answered() != answeredBefore || QApplication::activeModalWidget() != nullptr) {
        Log(index, event, "blocked: a box came between menu and item");
        ++figures_.Blocked;
        return;
    }
    DeliverNow(index, event, *form_);
    CheckWhenQuiet();
}

// A hidden window has nothing to click on: its exit was confirmed and it
// is on its way out.
bool TMonkeyRun::WindowReachable(int64_t index, const TMonkeyEvent& event) {
    // Needs a non-null form_, which both callers test first. One visible moment resets the count,
    // so only an unbroken row of skips leads to the failure.
    if (form_->isVisible()) {
        skippedInARow_ = 0;
        return true;
    }
    Log(index, event, "skipped: the window is closing");
    ++figures_.Skipped;
    if (++skippedInARow_ > kMaxSkipped) {
        Fail(QStringLiteral("the window was hidden but never closed"));
    }
    return false;
}

// `form` may be gone once Deliver returns, since a confirmed exit deletes the window. After that
// call the code goes through form_, which turns null on deletion.
void TMonkeyRun::DeliverNow(int64_t index, const TMonkeyEvent& event, TForm1& form) {
    const bool duringWork = !Quiet(form);
    const bool duringAnimation = form.Board->Busy();
    // Taken only when work is already running: an event at rest may change the game, one that
    // arrives during work must leave it as it was.
    const GameState before = duringWork ? StateOf(form) : GameState{};
    // For the Ctrl+Z test below: from 10 the count may drop to 9, while 8 means that a second move
    // was taken back.
    const int32_t movesBefore = form.MoveTop();
    // Logged before the delivery, so that a failure inside it already lists this event.
    Log(index, event,
        duringAnimation ? "while the board moved balls"
                        : (duringWork ? "during work, between moves" : "at rest"));
    if (duringWork) {
        ++nestedDeliveries_;
    }
    // A stack of the deliveries in progress, outermost first: if #43 arrives while #40 is still
    // being delivered, it holds 40, 43.
    delivering_.push_back(index);
    const TDelivery delivery = Deliver(event, form);
    delivering_.pop_back();
    if (duringWork) {
        --nestedDeliveries_;
    }
    if (failed_) {
        return;
    }
    if (delivery == TDelivery::Blocked) {
        // The last entry is still this event's own: Deliver reports Blocked before it triggers
        // anything, so no other event could be logged in between.
        recent_.back().how = "blocked by a modal box";
        ++figures_.Blocked;
        return;
    }
    ++figures_.Delivered;
    // Follows the order in which deliveries end: with #43 inside #40, this is 43 first and then
    // 40.
    lastDelivered_ = index;
    if (firstUnchecked_ < 0) {
        firstUnchecked_ = index;
    }
    checkPending_ = true;
    // One press, one take-back, whatever arrives while it runs (its own
    // release among them).
    if (event.Kind == TEventKind::CtrlZ && !form_.isNull() && form_->MoveTop() < movesBefore - 1) {
        Fail(QStringLiteral("one Ctrl+Z took back %1 moves").arg(movesBefore - form_->MoveTop()));
        return;
    }
    if (duringWork) {
        ++figures_.DuringWork;
        figures_.DuringAnimation += duringAnimation ? 1 : 0;
        if (!form_.isNull() && StateOf(*form_) != before) {
            Fail(QStringLiteral(
                "an event that arrived while a move or take-back was running changed the game"));
            return;
        }
    }
    // Counts deliveries since the last quiet check, which sets it back to zero. The 20001st
    // without one fails the run.
    if (++unquietEvents_ > kMaxUnquietEvents) {
        Fail(QStringLiteral("no quiet moment for %1 events: the running work never ended")
                 .arg(kMaxUnquietEvents));
    }
    // Zero turns the progress lines off, and the test also keeps the remainder from dividing by
    // zero.
    if (settings_.ProgressEvery > 0 && figures_.Delivered % settings_.ProgressEvery == 0) {
        std::fprintf(stderr, "seed %llu: %lld events, %lld games\n",
                     static_cast<unsigned long long>(settings_.Seed),
                     static_cast<long long>(figures_.Delivered),
                     static_cast<long long>(figures_.GamesPlayed));
    }
}

bool TMonkeyRun::OpenWindow() {
    // Hidden windows are listed too, so a box or child window that outlived the previous main
    // window is caught here.
    const QWidgetList leftOver = QApplication::topLevelWidgets();
    if (!leftOver.isEmpty()) {
        QStringList names;
        for (const QWidget* widget : leftOver) {
            names << QString::fromLatin1(widget->metaObject()->className()) + " " +
                         widget->objectName();
        }
        Fail(QStringLiteral("windows left after the main window closed: %1")
                 .arg(names.join(QStringLiteral(", "))));
        return false;
    }
    // A top-level window: closing it (an exit answered Yes) deletes it.
    auto* form = new TForm1;
    // The deletion turns form_ null, and that is how Fire knows to open the next window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Board->SetOperationHook([this](const char*) { OnOperation(); });
    form_ = form;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) {
        Fail(QStringLiteral("the new window was never shown"));
        return false;
    }
    ++figures_.Windows;
    // A new window starts a new game, and a confirmed exit belonged to the window before it.
    ++gameId_;
    closeConfirmed_ = false;
    return true;
}

void TMonkeyRun::OnOperation() {
    ++figures_.BoardOperations;
    // The work that was already running is suspended further down the stack while a nested
    // delivery lasts, so an operation seen now comes from the nested event.
    if (nestedDeliveries_ > 0) {
        Fail(QStringLiteral(
            "the board showed a change for an event that arrived while a move or take-back was "
            "running: a second piece of work started inside the first"));
    }
}

void TMonkeyRun::CheckWhenQuiet() {
    if (!checkPending_ || form_.isNull() || failed_) {
        return;
    }
    const TForm1& form = *form_;
    // checkPending_ stays set here, so the check is made up for by a later event or by the drain.
    if (!Quiet(form)) {
        return;
    }
    checkPending_ = false;
    unquietEvents_ = 0;
    ++figures_.Checks;
    QString problem = CheckWindow(form, references_);
    if (problem.isEmpty()) {
        problem = CheckAnswers(form);
    }
    if (!problem.isEmpty()) {
        Fail(problem);
        return;
    }
    // MoveTop is 1 in a fresh game, so a larger value means a move was made. Comparing the two ids
    // counts a game once, however many checks it goes through.
    if (form.MoveTop() > 1 && countedGame_ != gameId_) {
        countedGame_ = gameId_;
        ++figures_.GamesPlayed;
    }
    firstUnchecked_ = -1;
}

// The window answers: shown (unless its exit was confirmed), enabled, and
// the hourglass gone once the work is done.
QString TMonkeyRun::CheckAnswers(const TForm1& form) const {
    if (!form.isVisible() && !closeConfirmed_) {
        return QStringLiteral("the window is hidden although no exit was confirmed");
    }
    if (!form.isEnabled()) {
        return QStringLiteral("the window is disabled");
    }
    // A box, also one on its way out, shows the arrow over everything.
    const QCursor* cursor = QApplication::overrideCursor();
    if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) {
        return QStringLiteral("the busy cursor is still shown after the work ended");
    }
    return {};
}

void TMonkeyRun::OnQuestion(const QString& text, bool yes) {
    if (closeConfirmed_) {
        Fail(QStringLiteral("the question \"%1\" appeared after the exit was confirmed").arg(text));
        return;
    }
    if (text == kCloseQuestion) {
        // Told before the box is answered, so the flag is already set when the window hides, and
        // CheckAnswers does not take that for an error.
        closeConfirmed_ = yes;
    } else if (text == kNewGameQuestion) {
        gameId_ += yes ? 1 : 0;
    } else {
        Fail(QStringLiteral("an unknown question: \"%1\"").arg(text));
    }
}

void TMonkeyRun::OnNotice(const QString& text) {
    if (!kResults.contains(text)) {
        Fail(QStringLiteral("an unknown notice: \"%1\"").arg(text));
        return;
    }
    if (closeConfirmed_) {
        Fail(QStringLiteral("the result \"%1\" was shown after the exit was confirmed").arg(text));
        return;
    }
    ++figures_.GamesFinished;
}

void TMonkeyRun::StartDrain() {
    if (!draining_) {
        // Also stops ScheduleNext and drops a menu pick still in the queue. The waiting is left to
        // a timer because this call may itself run inside the work that has to end.
        draining_ = true;
        drainTimer_.start();
    }
}

// After the last event: wait for the running work and any closing window,
// check once more, and see that the window still plays.
void TMonkeyRun::Drain() {
    if (failed_) {
        drainTimer_.stop();
        return;
    }
    // No window at all counts as idle, since Finish opens a new one. A hidden window counts as
    // busy until its deletion is done.
    const bool busy =
        !form_.isNull() &&
        (!Quiet(*form_) || QApplication::activeModalWidget() != nullptr || !form_->isVisible());
    if (busy) {
        if (++drainTicks_ > kMaxDrainTicks) {
            Fail(QStringLiteral("the window stayed busy after the last event"));
        }
        return;
    }
    // Stopped before Finish, which can run the event loop itself: a further tick there would enter
    // Drain a second time.
    drainTimer_.stop();
    CheckWhenQuiet();
    if (!failed_) {
        Finish();
    }
}

void TMonkeyRun::Finish() {
    if (form_.isNull() && !OpenWindow()) {
        return;
    }
    TForm1& form = *form_;
    // A random No would keep the old game, and the test for a fresh start would then prove
    // nothing.
    answerer_.SetAlwaysYes(true);
    if (form.GameStarted()) {
        // Number 0 gives a hold of 0 ms. The tests below read the game straight away, so they
        // count on the key press having done its work by the time Deliver returns.
        Deliver({TEventKind::CtrlR, 0, 0}, form);
    }
    if (form.MoveTop() != 1 || form.Board->Finished || form.GameStarted()) {
        Fail(QStringLiteral("a new game answered Yes did not start afresh"));
        return;
    }
    Deliver({TEventKind::ClickLower, 2, 0}, form);
    if (form.MoveTop() < 2) {
        Fail(QStringLiteral("a click on a full cell of a new game made no move"));
        return;
    }
    if (const QString problem = CheckWindow(form, references_); !problem.isEmpty()) {
        Fail(problem);
        return;
    }
    // Stricter than CheckAnswers, which objects only to the hourglass: at the end no override
    // cursor of any shape may remain.
    if (QApplication::overrideCursor() != nullptr) {
        Fail(QStringLiteral("a cursor is still set for the whole application at the end"));
        return;
    }
    delete form_.data();
    // Objects handed to deleteLater would otherwise still exist and be reported as windows left
    // behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!QApplication::topLevelWidgets().isEmpty()) {
        Fail(QStringLiteral("windows left after the main window was deleted"));
        return;
    }
    QCoreApplication::exit(0);
}

void TMonkeyRun::ReportWarning(const QString& message) {
    Fail(QStringLiteral("Qt warned: %1").arg(message));
}

void TMonkeyRun::Log(int64_t index, const TMonkeyEvent& event, const char* how) {
    recent_.push_back({index, event, how});
    if (recent_.size() > kRecentEvents) {
        recent_.pop_front();
    }
}

void TMonkeyRun::Fail(const QString& what) {
    if (failed_) {
        return;
    }
    // Set before the report is built, so that a Qt warning raised meanwhile comes back through
    // ReportWarning and returns at once, and the first problem stays the one reported.
    failed_ = true;
    QString report = QStringLiteral("MONKEY FAILURE, seed %1: %2\n").arg(settings_.Seed).arg(what);
    if (!delivering_.empty()) {
        QStringList chain;
        for (int64_t index : delivering_) {
            chain << QStringLiteral("#%1").arg(index);
        }
        report += QStringLiteral("  while delivering event %1 (each inside the one before)\n")
                      .arg(chain.join(QStringLiteral(", ")));
    }
    if (lastDelivered_ >= 0) {
        report += QStringLiteral("  the last event delivered in full: #%1").arg(lastDelivered_);
        // Left out when the unchecked stretch is just the last delivered event itself.
        if (firstUnchecked_ >= 0 && firstUnchecked_ != lastDelivered_) {
            report += QStringLiteral(", unchecked since #%1").arg(firstUnchecked_);
        }
        report += QLatin1Char('\n');
    }
    if (!form_.isNull()) {
        const TForm1& form = *form_;
        const QWidget* modal = QApplication::activeModalWidget();
        report += QStringLiteral("  the window: %1, %2; MoveTop %3, %4, %5, game %6; modal: %7\n")
                      .arg(form.isVisible() ? "shown" : "hidden")
                      .arg(form.Working() ? "working" : "idle")
                      .arg(form.MoveTop())
                      .arg(form.PlayComputer() ? "against the computer" : "two people")
                      .arg(form.Board->Busy() ? "board busy" : "board idle")
                      .arg(form.Board->Finished ? "finished" : "going on")
                      .arg(modal != nullptr ? modal->metaObject()->className() : "none");
    }
    report += QStringLiteral("  the last events:\n");
    for (const Logged& logged : recent_) {
        report += QStringLiteral("    #%1 %2 (%3, %4 ms after the one before)\n")
                      .arg(logged.index)
                      .arg(Describe(logged.event), QString::fromLatin1(logged.how))
                      .arg(logged.event.PauseMs);
    }
    report += QStringLiteral("  to repeat: TALVORO_MONKEY_SEED=%1 TALVORO_MONKEY_EVENTS=%2\n")
                  .arg(settings_.Seed)
                  .arg(settings_.Events);
    failure_ = report;
    std::fputs(report.toLocal8Bit().constData(), stderr);
    // Ends every nested loop at once: the running work finishes without
    // pauses, open boxes return, and Run() comes back.
    QCoreApplication::exit(1);
}

TMonkeyRun::GameState TMonkeyRun::StateOf(const TForm1& form) {
    GameState state;
    const TGameBoard& board = *form.Board;
    // Copies elements 1 to 18, the end being one past the last: 1 to 9 are the lower row and 10 to
    // 18 the upper, as in Deliver. Element 0 is left out.
    state.values.assign(board.CellCount + 1, board.CellCount + 19);
    // Nine more values make 27. The number of rows in the move list is among them, so a row added
    // or removed shows up even if the cells stay the same.
    state.values.insert(
        state.values.end(),
        {board.BaseCount[1], board.BaseCount[2], board.Tuz[1], board.Tuz[2], board.Finished,
         form.MoveTop(), form.lvRep->topLevelItemCount(), form.GameStarted(), form.CurPlayer()});
    return state;
}
