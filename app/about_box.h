// The about box: a borderless window showing one picture, closed by a
// click on it. It is created once, hidden, and shown modally on demand.
#pragma once

#include <QDialog>

class QLabel;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    // Shows the box modally; the first time centred over the main window,
    // later at the place it had then. Does nothing while an earlier showing
    // has not yet returned, even if the box has been clicked away already.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceOverMainWindow();
    void Image1Click();

    QLabel* Image1 = nullptr;
    QPoint firstPlace_;
    bool placed_ = false;
    bool showing_ = false;
};
