// One copy of the program for each user and data folder.
//
// The first copy takes a lock file in the data folder, where the kept game
// is, and listens on a local socket named after the user and that folder.
// A later copy with the same home finds the lock taken, asks the first one
// over the socket to bring its window forward, and ends once it has. If
// the lock is taken but nobody answers (a copy that hangs, or a lock that
// a dead copy left and that cannot be told from a live one), the later
// copy runs all the same, beside it: with a kept game of its own and
// without storing the window's place, so that neither overwrites what the
// other keeps.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QLocalSocket;
class QWidget;

class TSingleInstance : public QObject {
public:
    enum class EStart {
        Only,    // no other copy: this one holds the lock and answers later ones
        Shown,   // another copy has brought its window forward: end with status 0
        Beside,  // another copy holds the lock and does not answer: run beside it
    };

    // `dataFolder` holds the lock; it is made if missing.
    explicit TSingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Takes the lock, or asks the copy that holds it to show its window and
    // waits up to `answerMs` for its answer.
    EStart Start(int answerMs);

    // From now on a later copy's request brings `window` forward, also one
    // that came while the window was being made.
    void Serve(QWidget* window);

    // The socket's name: the same for every copy of this user with this
    // data folder.
    QString ServerName() const { return serverName_; }

private:
    void Listen();
    void Answer(QLocalSocket* socket);
    void BringForward();

    QString dataFolder_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;
    std::vector<QPointer<QLocalSocket>> waiting_;  // asked before the window was there
};

// Starts this copy through `instance`: false when another copy has shown
// its window and this one is to end (with status 0). A copy that runs
// beside another that does not answer is set apart from it (its own kept
// game, no window place stored), and the person is told so.
bool StartThisCopy(TSingleInstance& instance);
