// The about box: a borderless window showing one picture, closed by a
// click on it. It is created once, hidden, and shown modally on demand.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    // Shows the box modally, centred over the main window where that is
    // now. Does nothing while an earlier showing has not yet returned, even
    // if the box has been clicked away already.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceOverMainWindow();
    void Image1Click();
    QPixmap PictureFor(qreal ratio);

    QLabel* Image1 = nullptr;
    QPixmap picture_;
    QPixmap doubledPicture_;
    bool showing_ = false;
};
