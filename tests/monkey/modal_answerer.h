// Answers the window's modal boxes as a person would: a question Yes or No
// at random, a notice with OK, the about box with a click on its picture.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <random>

class TModalAnswerer : public QObject {
public:
    // The answers come from their own stream, seeded from `seed`: which box
    // an answer meets depends on timing, the answers themselves do not.
    explicit TModalAnswerer(uint64_t seed);

    // Every question answered Yes from now on (false: at random again).
    void SetAlwaysYes(bool always) { alwaysYes_ = always; }

    // How many boxes have been answered so far.
    int64_t Answered() const { return answered_; }

    // Told of every box just before it is answered.
    std::function<void(const QString& text, bool yes)> OnQuestion;
    std::function<void(const QString& text)> OnNotice;
    std::function<void()> OnAbout;
    // A modal window that is none of the program's boxes: nobody could
    // answer it and the window would stay blocked.
    std::function<void(const QString& what)> OnStranger;

private:
    void Poll();

    std::mt19937_64 random_;
    QTimer timer_;
    bool alwaysYes_ = false;
    int64_t answered_ = 0;
};
