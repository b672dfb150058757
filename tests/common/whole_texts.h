// Finds the texts of a window that its controls cut off: a label, check box
// or button whose text needs more room than the control was given.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <string>
#include <vector>

// Room a push button's frame takes beside its text.
inline constexpr int PushButtonTextMargin = 6;

// Each cut text with the width it needs and the width it has.
inline std::vector<std::string> CutTexts(int window)
{
    const QString prefix = QStringLiteral("w%1-c").arg(window);
    std::vector<std::string> cut;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->objectName().startsWith(prefix)) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap()) continue;
            text = label->text();
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            text = qobject_cast<QAbstractButton*>(widget)->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        // A push button asks for a wide minimum; its text needs only a margin.
        const int needed = qobject_cast<QPushButton*>(widget)
                                   ? QFontMetrics(widget->font()).horizontalAdvance(text) + PushButtonTextMargin
                                   : widget->sizeHint().width();
        if (needed > widget->width())
            cut.push_back(text.toStdString() + " (needs " + std::to_string(needed) + ", has " +
                          std::to_string(widget->width()) + ")");
    }
    return cut;
}
