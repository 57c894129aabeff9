#pragma once

#include <QAccessibleWidget>

#include "console/plain_text_interface.h"

namespace orvane {

// A widget of our own that assistive technology reads as text, with the given role.
class TextWidgetAccessible : public QAccessibleWidget, public PlainTextInterface {
public:
    TextWidgetAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

}  // namespace orvane
