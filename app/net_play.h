// The window's network game: the menu «Игра по сети», the host or the
// joiner, and what the peer asks and says, shown to the person. The
// window hands it the moves it has shown and its take-back key, and asks
// it whether a click may be a move now.
#pragma once

#include <QHostAddress>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "command_line.h"
#include "remote_game.h"
#include "remote_resume.h"

class QAction;
class QDialog;
class QMenu;
class QWidget;
class TNetHost;
class TNetJoiner;
class TNetLink;

class TNetPlay : public QObject, private TRemoteListener {
    Q_OBJECT
public:
    TNetPlay(QWidget* window, TTurnDriver& driver, TGame& game);
    ~TNetPlay() override;

    // Adds the submenu to `game`; its texts come from Retranslate.
    void AddMenu(QMenu* game);
    void Retranslate();

    // Hosts on `port` (0: any free one) of `address` playing `side`;
    // false, said to the person, when the port cannot be had. `code`
    // empty: a new one.
    bool Host(int side, quint16 port, const QString& code = QString(),
              const QHostAddress& address = QHostAddress::Any);
    void Join(const QString& host, quint16 port, const QString& code);
    void Disconnect();
    // The game asked for on the command line: the host plays the lower row.
    void StartFromCommandLine(const TNetStart& start);
    // The joiner tries again to reach the host.
    void Reconnect();
    // At the start: a network game left unfinished when the program was
    // closed or killed is offered to be resumed, its code asked again.
    // `declined`, if any, runs when there is none to offer or the person
    // says no.
    void OfferResume(std::function<void()> declined = {});
    // The driver's clock showed a flag: the host's word ends the game.
    void FlagFell(int32_t flagged);

    // A network game is on: connected, or waiting for the joiner or a reconnection.
    bool Active() const { return host_ != nullptr || joiner_ != nullptr; }
    // Connected, the game begun.
    bool Playing() const;
    // The person may not move now: the connection is down, the game is
    // over by resignation or agreement, or his own question is unanswered.
    bool HoldsMoves() const;
    // The window showed a move: this side's is sent.
    void MovesFiled();
    // The take-back key: asks the peer. False when not in a network game.
    bool TakeBackKey();
    void OfferDraw();
    void Resign();
    void SendChat(const QString& text);

    QString Code() const { return code_; }
    quint16 Port() const;
    // What the person was told, the latest last; the question waiting for
    // his answer, if any. For tests.
    const QStringList& Notices() const { return notices_; }
    QMessageBox* Question() const { return question_; }
    QDialog* ResumeOffer() const { return resumeOffer_; }
    const TRemoteGame* Remote() const;

signals:
    // The game ended by a resignation or a draw agreed, `result` as the
    // game's: for the window's result box.
    void Ended(int result);
    // The host's word: `flagged`'s time ran out, the game over with `result`.
    void FlagEnded(int flagged, int result);

private:
    void RemoteEvent(const TNetEvent& event) override;
    void Resume(const TRemoteResume& resume, const QString& code);
    bool SameKeptGame(const TNetStart& start, const TRemoteResume& kept) const;
    bool KeptGameOpen() const;
    void HoldKeptGame();
    void KeepResume();
    void ForgetResume();
    void ForgetWhenOver();
    void Ask(const QString& text, std::function<void(bool)> answer);
    void Tell(const QString& text);
    TNetConfig Config(ENetRole role) const;
    TNetLink* Link() const;
    void Stop();
    void ShowMenuState();
    void CreateClick();
    void AnnounceHost();
    void JoinClick();
    void ChatClick();
    void Dropped(bool retrying);
    QString FaultText(ENetFault fault) const;

    QWidget* window_;
    TTurnDriver& driver_;
    TGame& game_;
    TNetHost* host_ = nullptr;
    TNetJoiner* joiner_ = nullptr;
    QString code_;
    QString lastAddress_;
    bool begun_ = false;   // a game began with this peer: a new connection resumes it
    bool ownAsk_ = false;  // a take-back asked or a draw offered, not answered yet
    QStringList notices_;
    QPointer<QMessageBox> question_;

    QMenu* menu_ = nullptr;
    QAction* create_ = nullptr;
    QAction* join_ = nullptr;
    QAction* draw_ = nullptr;
    QAction* resign_ = nullptr;
    QAction* chat_ = nullptr;
    QAction* reconnect_ = nullptr;
    QAction* disconnect_ = nullptr;
    QAction* codeShown_ = nullptr;
    QPointer<QDialog> resumeOffer_;
};
