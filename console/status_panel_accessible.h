#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace orvane {

class StatusBar;

// What assistive technology reads of a status panel: its text as the name, and as the
// description what the panel shows, with "held" for the unit panels while hold mode holds the
// pair, which the eye reads from the lowered bevel.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(QLabel* panel);

    QString text(QAccessible::Text type) const override;

private:
    const StatusBar& bar() const;
    // The panel's number; looked up when asked, since the bar may still be making its panels
    // when this is made.
    int panel() const;
};

// Tells assistive technology that a unit panel's description changed with hold mode.
void AnnounceHoldChange(QLabel& panel);

}  // namespace orvane
