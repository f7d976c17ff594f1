#include "client_area.h"

#include <QResizeEvent>

void TClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResized) {
        OnResized();
    }
}
