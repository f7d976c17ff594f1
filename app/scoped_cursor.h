// An application-wide mouse cursor for the lifetime of a scope; cursors
// set this way stack, so nested scopes restore each other's.
#pragma once

#include <QApplication>
#include <QCursor>

class ScopedCursor {
public:
    explicit ScopedCursor(Qt::CursorShape shape) {
        QApplication::setOverrideCursor(QCursor(shape));
    }
    ~ScopedCursor() { QApplication::restoreOverrideCursor(); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
};
