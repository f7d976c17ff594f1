// The turn driver: it knows whose turn it is, asks that side's seat for
// its move, files the move in the game and has it shown.
//
// Every way the game moves goes through here: a person's click or key, a
// computer's answer, a take-back, a move played again, a new game, an
// opened or kept game, playing on from a reviewed position, and a change
// of seat. While a move or a take-back is shown (the listener's calls run
// the board's animation, which keeps handling input), and while a command
// holds the game (Hold()), nothing else changes it: a person's move that
// arrives meanwhile waits and is played when the board is free, or is
// refused with a sign; a computer's answer waits likewise.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "clock.h"
#include "game.h"
#include "seat.h"

class TTurnListener {
public:
    virtual ~TTurnListener() = default;
    // `move` was filed: show it on the board. Returns when it has been
    // shown; Shown() follows.
    virtual void ShowMove(const TMoveRecord& move) = 0;
    // The board has shown the move: what else shows the game follows now.
    virtual void Shown() = 0;
    // The last filed move, `move`, is to be taken back: show it, and say
    // whether the board could take it back.
    virtual bool ShowTakeBack(const TMoveRecord& move) = 0;
    // A person's move that waited for the board could not be played:
    // `side`'s cell `number` (side 0: a key for whoever was to move).
    virtual void MoveRefused(int32_t side, int32_t number) = 0;
    // A computer's seat began or ended thinking.
    virtual void ThinkingChanged() = 0;
    // Nothing holds the game any more: whatever waited for the running
    // work (a close, say) may follow.
    virtual void Rested() {}
    // `flagged`'s time is up: the game is over with `result` (1 or 2 the
    // winner, 3 a draw).
    virtual void FlagFell(int32_t flagged, int32_t result) {
        (void)flagged;
        (void)result;
    }
    // A computer's seat is about to be asked for its move: the window
    // shows that the computer is at work, and paces a game between two
    // computers so that a person can follow it.
    virtual void BeforeComputerMoves() {}
};

enum class EPersonMove {
    Played,      // filed and shown
    Waiting,     // the board is busy: played or refused when it is free
    Ignored,     // not a move now: the game is over, or not this row's turn
    NotAllowed,  // this row's turn, but the rules in force forbid the cell
};

class TTurnDriver {
public:
    // The clocks read `time`, which must outlive the driver.
    explicit TTurnDriver(TGame& game, const TClockTimeSource& time = SteadyTime());
    ~TTurnDriver();
    TTurnDriver(const TTurnDriver&) = delete;
    TTurnDriver& operator=(const TTurnDriver&) = delete;

    void SetListener(TTurnListener* listener) { listener_ = listener; }

    // The seat of player 1 (the lower row) or 2. A new seat takes its turn
    // at once: a computer put in the seat whose turn it is moves.
    void SetSeat(int32_t player, std::unique_ptr<TSeat> seat);
    TSeat& Seat(int32_t player) const { return *seats_[Index(player)]; }
    bool PersonsOnly() const { return Seat(1).IsPerson() && Seat(2).IsPerson(); }

    // The player to move: 0 when the game is over, and before the first
    // move between two people, when either may begin.
    int32_t ToMove() const;
    // The person whose move a key or a hint is for: the person to move,
    // player 1 when either may begin, 0 when a computer is to move.
    int32_t PersonToMove() const;
    // A computer is to move and has been asked.
    bool ComputerThinking() const;
    // A computer is to move but waits: after a take-back or a move played
    // again, until a person moves, a seat changes or the game goes on.
    bool ComputerWaits() const;
    // A move or a take-back is being shown, or a command holds the game.
    bool Busy() const { return hold_ > 0; }
    // A move or a take-back is being shown: what else the game shows
    // waits for the board.
    bool Showing() const { return showing_; }

    // A person's click on `side`'s cell `number`; side 0 is a key, for the
    // row of the person to move.
    EPersonMove PersonMove(int32_t side, int32_t number);
    // Stops the thinking, then takes the last filed move back; the turn
    // goes back with it. False when nothing is filed or the board is busy.
    bool TakeBack();
    // Plays the next move taken back again. False when there is none.
    bool Redo();
    // Files `player`'s move from cell `number` whoever's turn it is, as a
    // record read from elsewhere does; a computer to move then waits.
    bool File(int32_t player, int32_t number);
    void NewGame();
    // After the game was replaced (opened, kept), a take-back or a pause:
    // the side to move takes its turn.
    void GoOn();
    // A computer to move does not move until Resume(): the game is being
    // restored, and the window is not up yet. Resume() sets the clocks as
    // the game read in the meantime holds them.
    void Pause() { paused_ = true; }
    void Resume();

    // Review: the position after `moves` filed moves is shown (-1 the game
    // as it stands). A computer's answer waits while the game is reviewed.
    void Review(int32_t moves);
    // Whether a click on `side`'s row in the reviewed position is a
    // question whether to play on from there: `side` is a person's row,
    // and that person or a computer is to move there.
    bool ReviewClickPlaysOn(int32_t side) const;
    // The person's row that a key plays in the reviewed position: the
    // mover's there if he is a person, the first person's row otherwise.
    int32_t ReviewKeyRow() const;
    // Drops the moves after the reviewed position and plays on from it: a
    // click on `side`'s cell `number` is played there when it is his
    // turn; a computer to move answers.
    void PlayOnFromReview(int32_t side, int32_t number);

    // Holds the game while a command shows or asks something.
    class THold {
    public:
        explicit THold(TTurnDriver& driver);
        ~THold();
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TTurnDriver& driver_;
    };

    // The clocks: the side to move's runs while he may move. A flag that
    // has fallen ends the game on time when the window next looks
    // (CheckClock, on a timer) or when the late move arrives.
    const TGameClock& Clock() const { return clock_; }
    void CheckClock();
    // Pause: the clocks stand, a computer does not move and a person's
    // move is refused, until ResumeClock().
    void PauseClock();
    void ResumeClock();
    bool ClockPaused() const { return clock_.Paused(); }

    // The control of this game when nothing is filed yet (its clocks are
    // set anew), else of the next new game.
    void SetTimeControl(const TTimeControl& control);

    // The machine's steady clock, for a driver that is given none.
    static const TClockTimeSource& SteadyTime();

    // Every seat stops thinking, on its own move and on the opponent's.
    void StopThinking();
    // A seat's options changed: whatever the game waits for is looked at
    // again (the master thinks on the person's time anew).
    void Refresh() { Continue(); }
    // Nothing moves any more: the window is closing.
    void Freeze();
    // Whether a seat may think on its opponent's time now (the window is
    // shown and nothing else is searching).
    void SetPonderAllowed(bool allowed);

private:
    // A person's move that arrived while the board was busy.
    struct TWaitingMove {
        int32_t side;
        int32_t number;
    };
    static constexpr std::size_t kMostWaitingMoves = 4;

    static std::size_t Index(int32_t player) { return player == 2 ? 1 : 0; }
    bool Live() const { return !game_.Finished() && game_.Reviewed() < 0; }
    int32_t ReviewedMover() const;
    EPersonMove TryPersonMove(int32_t side, int32_t number);
    bool Play(int32_t player, int32_t number);
    void FlagFallen();
    void StartClock();
    void Continue();
    bool PlayWaitingAnswer();
    bool AskSeatToMove();
    void Answered(int32_t serial, int32_t cell);
    void StopAsking();
    void StopPondering();
    TSeatTurn TurnOf(int32_t player) const;

    TGame& game_;
    TTurnListener* listener_ = nullptr;
    std::array<std::unique_ptr<TSeat>, 2> seats_;
    int32_t hold_ = 0;
    bool continuing_ = false;
    bool frozen_ = false;
    bool showing_ = false;
    bool computerWaits_ = false;
    bool paused_ = false;
    bool ponderAllowed_ = true;
    int32_t asked_ = 0;           // the player whose computer seat has been asked, 0 none
    int32_t serial_ = 0;          // tells the answer asked for from one asked before
    int32_t waitingAnswer_ = -1;  // an answer that came while the game was held
    std::deque<TWaitingMove> waitingMoves_;
    TGameClock clock_;
};
