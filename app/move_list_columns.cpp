#include "move_list_columns.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Gives the text column whatever the caption column leaves of the visible
// width, each time that width changes: when the list is laid out and when
// its vertical scroll bar comes or goes.
class TColumnFitter : public QObject {
public:
    TColumnFitter(QTreeWidget* list, int captionWidth)
        : QObject(list), list_(list), viewport_(list->viewport()), captionWidth_(captionWidth) {
        viewport_->installEventFilter(this);
        Fit();
    }

protected:
    // Compares pointers only: events reach the filter while the list is
    // being destroyed, when it must no longer be called.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::Resize) {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit() {
        const int visible = list_->viewport()->width();
        const int caption = std::min(captionWidth_, visible);
        list_->setColumnWidth(0, caption);
        list_->setColumnWidth(1, visible - caption);
    }

    QTreeWidget* list_;
    QObject* viewport_;
    int captionWidth_;
};

}  // namespace

void FitMoveListColumns(QTreeWidget* list) {
    // An item's text is inset by the focus frame's margin plus one pixel on
    // each side (the item delegate's text margin).
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int captionWidth =
        list->fontMetrics().horizontalAdvance(QStringLiteral("000:")) + 2 * margin + 2;
    QHeaderView* header = list->header();
    header->setMinimumSectionSize(1);
    header->setStretchLastSection(false);
    new TColumnFitter(list, captionWidth);  // owned by the list
}
