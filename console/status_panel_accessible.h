#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace orvane {

class StatusBar;

// What assistive technology reads of a status panel: a name that says what the panel shows and
// its text, with "held" for the unit panels while hold mode holds the pair, which the eye reads
// from the lowered bevel ("From unit: m, held"). Screen readers read names and pass over
// descriptions. The ">>" between the units reads "to"; the spacers are hidden from readers.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(QLabel* panel);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

private:
    const StatusBar& bar() const;
    // The panel's number; looked up when asked, since the bar may still be making its panels
    // when this is made.
    int panel() const;
};

// Tells assistive technology that a unit panel's name changed with hold mode.
void AnnounceHoldChange(QLabel& panel);

}  // namespace orvane
