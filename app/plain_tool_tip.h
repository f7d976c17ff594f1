// A tool tip that shows its text as written. A tool tip takes a text that
// looks like markup for rich text and renders it (pictures from paths
// included); the names and the tags shown in tool tips come from files
// and peers, so they go as escaped text in a rich-text tool tip.
#pragma once

#include <QString>

inline QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
