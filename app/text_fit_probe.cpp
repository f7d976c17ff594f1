#include "text_fit_probe.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

// Room a window manager's frame takes from a title: the buttons and the
// icon beside it.
constexpr int kTitleFrameRoom = 120;

// A shown window is measured once it is exposed, looked for this often.
constexpr int kPlacingPauseMs = 100;
constexpr int kPlacingTries = 30;

QString Plain(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

class TTextFitProbe : public QObject {
public:
    TTextFitProbe(QObject* owner, const QString& path) : QObject(owner), file_(path) {
        file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
        if (window && event->type() == QEvent::Show && !Waiting(watched)) {
            auto* widget = static_cast<QWidget*>(watched);
            waiting_.insert(widget, widget);
            MeasureWhenPlaced(widget, kPlacingTries);
        } else if (window && event->type() == QEvent::Hide && Waiting(watched)) {
            // A window that goes before it is placed and framed, such as
            // the progress of a short analysis on a busy machine, is
            // measured as it goes, if it ever had its size.
            auto* widget = static_cast<QWidget*>(watched);
            waiting_.remove(widget);
            if (HasItsSize(widget)) {
                Measure(widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Shown and not measured yet. A window destroyed meanwhile leaves a
    // null entry, which a new one at the same address replaces.
    bool Waiting(QObject* window) const {
        const auto entry = waiting_.find(window);
        return entry != waiting_.end() && !entry->isNull();
    }

    // A box may be shown one pixel wide before the window manager has
    // placed it.
    static bool HasItsSize(const QWidget* window) {
        return window->width() > 1 && window->height() > 1;
    }

    // Until the window manager has framed a window, Qt may give its frame
    // as 1 by 1 pixel, less than the window inside it, for a second or
    // more on a busy machine.
    static bool FrameKnown(const QWidget* window) {
        const QRect frame = window->frameGeometry();
        return frame.width() >= window->width() && frame.height() >= window->height();
    }

    // The width a window's title has: its frame's, or while the frame is
    // not known the window's own, which the frame is never narrower than.
    static int TitleRoom(const QWidget* window) {
        return std::max(window->frameGeometry().width(), window->width());
    }

    // Measures `window` once it is on the screen: laid out, placed and
    // framed by the window manager, which may take a while after the show.
    void MeasureWhenPlaced(QWidget* window, int tries) {
        QPointer<QWidget> shown(window);
        QTimer::singleShot(kPlacingPauseMs, this, [this, shown, tries] {
            if (!shown || !Waiting(shown.data())) {
                return;  // gone, or measured as it went
            }
            const QWindow* handle = shown->windowHandle();
            const bool placed =
                handle != nullptr && handle->isExposed() && HasItsSize(shown) && FrameKnown(shown);
            if (!placed && tries > 1) {
                MeasureWhenPlaced(shown, tries - 1);
                return;
            }
            waiting_.remove(shown.data());
            Measure(shown);
        });
    }

    void Say(const char* place, int needed, int has, const QString& text) {
        QTextStream out(&file_);
        out << place << '\t' << (needed <= has ? "ok" : "CUT") << '\t' << needed << '\t' << has
            << '\t' << Plain(text) << '\n';
        out.flush();
        file_.flush();
    }

    void Measure(QWidget* window) {
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && !window->windowTitle().isEmpty()) {
            Say("title",
                window->fontMetrics().horizontalAdvance(window->windowTitle()) + kTitleFrameRoom,
                TitleRoom(window), window->windowTitle());
        }
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            MeasureMenu(menu);
        }
        for (auto* bar : window->findChildren<QMenuBar*>()) {
            MeasureMenuBar(bar);
        }
        QList<QLabel*> labels = window->findChildren<QLabel*>();
        if (auto* label = qobject_cast<QLabel*>(window)) {
            labels << label;  // a tool tip is a label itself
        }
        for (QLabel* label : labels) {
            MeasureLabel(label);
        }
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            MeasureButton(button);
        }
        for (auto* header : window->findChildren<QHeaderView*>()) {
            MeasureHeader(header);
        }
        QList<QTextBrowser*> browsers = window->findChildren<QTextBrowser*>();
        if (auto* browser = qobject_cast<QTextBrowser*>(window)) {
            browsers << browser;
        }
        for (QTextBrowser* browser : browsers) {
            const QScrollBar* across = browser->horizontalScrollBar();
            Say("help", browser->viewport()->width() + across->maximum(),
                browser->viewport()->width(), browser->documentTitle() + browser->windowTitle());
        }
    }

    void MeasureMenu(QMenu* menu) {
        const QRect screen =
            menu->screen() != nullptr ? menu->screen()->geometry() : QRect(menu->geometry());
        int has = menu->width();
        if (!screen.contains(menu->geometry())) {
            has = std::min(has, screen.intersected(menu->geometry()).width());
        }
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items << action->text();
            }
        }
        Say("menu", menu->sizeHint().width(), has, items.join(QStringLiteral(" | ")));
    }

    void MeasureMenuBar(QMenuBar* bar) {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            const int needed = bar->fontMetrics().horizontalAdvance(action->text());
            const bool inside = !place.isEmpty() && bar->rect().contains(place);
            Say("menubar", needed, inside ? place.width() : 0, action->text());
        }
    }

    void MeasureLabel(QLabel* label) {
        if (label->text().isEmpty() || !label->isVisible()) {
            return;
        }
        if (label->wordWrap()) {
            // Wrapped, a text needs height.
            Say("label", label->heightForWidth(label->width()), label->height(), label->text());
        } else {
            Say("label", label->minimumSizeHint().width(), label->width(), label->text());
        }
    }

    void MeasureButton(QAbstractButton* button) {
        if (button->text().isEmpty() || !button->isVisible()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QFontMetrics metrics = button->fontMetrics();
        const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
        const int needed =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
        Say("button", needed, button->width(), button->text());
    }

    void MeasureHeader(QHeaderView* header) {
        // Qt's own file dialog, where the desktop offers none, sizes its
        // list itself, and its captions are Qt's, the same in every language.
        if (!header->isVisible() || qobject_cast<QFileDialog*>(header->window()) != nullptr) {
            return;
        }
        for (int section = 0; section < header->count(); ++section) {
            const QString caption =
                header->model()->headerData(section, header->orientation()).toString();
            Say("header", header->sectionSizeHint(section), header->sectionSize(section), caption);
        }
    }

    QFile file_;
    QHash<QObject*, QPointer<QWidget>> waiting_;
};

}  // namespace

void StartTextFitProbe(QObject* owner) {
    const QString path = qEnvironmentVariable("TALVORO_TEXT_FIT");
    if (!path.isEmpty()) {
        new TTextFitProbe(owner, path);  // owned by `owner`
    }
}
