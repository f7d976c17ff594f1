// How long a move takes from one window to the other over 127.0.0.1: two
// windows in one process, one hosting and one joining, play games of
// random moves; for each move the time from the mover's click until the
// other window has filed it. The board's pauses are off (they pace the
// showing on purpose), so the figure is the network game's own: the
// lines written, read, checked against the rules and filed. Moves are
// 100 ms apart: faster, the peer's rate limit (20 lines a second) ends
// the connection as a flood, and the tool would time the reconnection.
//
//   QT_QPA_PLATFORM=offscreen build/bench/net_delay_bench [MOVES]
#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "cell_view.h"
#include "delay.h"
#include "game_board.h"
#include "main_window.h"
#include "net_play.h"

namespace {

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(10, std::atoi(argv[1])) : 400;
    SetDelayScale(0);
    // The boxes at a game's end wait for a person: each is closed at once.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    boxes.start(1);
    TForm1 host;
    TForm1 joiner;
    const QString code = QStringLiteral("246810");
    if (!host.NetPlay()->Host(1, 0, code, QHostAddress::LocalHost)) {
        std::fprintf(stderr, "no port\n");
        return 1;
    }
    joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), host.NetPlay()->Port(), code);
    if (!WaitFor([&] { return host.NetPlay()->Playing() && joiner.NetPlay()->Playing(); })) {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }
    std::mt19937 random(1);
    std::vector<double> delaysUs;
    int slow = 0;        // moves that took more than 50 ms
    int lastOfGame = 0;  // of them, those that ended a game
    while (static_cast<int>(delaysUs.size()) < moves) {
        if (host.Game().Finished()) {
            host.NetPlay()->Resign();  // a new game: the host hosts again
            if (!host.NetPlay()->Host(1, 0, code, QHostAddress::LocalHost)) {
                return 1;
            }
            joiner.NetPlay()->Join(QStringLiteral("127.0.0.1"), host.NetPlay()->Port(), code);
            if (!WaitFor(
                    [&] { return host.NetPlay()->Playing() && joiner.NetPlay()->Playing(); })) {
                return 1;
            }
        }
        QElapsedTimer pause;
        pause.start();
        WaitFor([&] { return pause.elapsed() >= 100; });
        const int32_t mover = host.Driver().ToMove();
        TForm1& form = mover == 1 ? host : joiner;
        TForm1& other = mover == 1 ? joiner : host;
        const std::vector<int32_t> cells = PlayableCells(form.Game().Position());
        const int32_t number = cells.empty() ? 1 : cells[random() % cells.size()];
        const int32_t top = other.MoveTop();
        QElapsedTimer timer;
        timer.start();
        form.CellClick(form.Board->CellView[mover == 1 ? number : number + 9]);
        if (!WaitFor([&] { return other.MoveTop() == top + 1; })) {
            std::fprintf(stderr, "a move did not arrive\n");
            return 1;
        }
        delaysUs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        if (delaysUs.back() > 50000) {
            ++slow;
            lastOfGame += other.Game().Finished() ? 1 : 0;
        }
    }
    std::sort(delaysUs.begin(), delaysUs.end());
    const auto at = [&](double share) {
        return delaysUs[static_cast<size_t>(share * static_cast<double>(delaysUs.size() - 1))];
    };
    std::printf(
        "%zu moves over 127.0.0.1: min %.0f us, median %.0f us, 90%% %.0f us, max %.0f us\n",
        delaysUs.size(), delaysUs.front(), at(0.5), at(0.9), delaysUs.back());
    std::printf("%d moves over 50 ms, %d of them a game's last\n", slow, lastOfGame);
    const int drops = static_cast<int>(joiner.NetPlay()->Notices().count(
        QStringLiteral("Связь восстановлена: партия продолжается.")));
    std::printf("%d reconnections\n", drops);
    return 0;
}
