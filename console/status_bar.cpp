/*
 * Lays out a row of labels from the design table and reads panel texts and the hold state back
 * from those labels, so what they show is also the state. A new unit pair rewrites the two unit
 * panels, calls AnnounceHoldChange for each if the hold state differs, and then rebuilds the
 * tooltip. The size grip lies over the row, outside the layout, and is placed again on each
 * resize.
 */
#include "console/status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSizeGrip>
#include <utility>

#include "console/status_panel_accessible.h"
#include "console/text_bytes.h"
#include "window/window_design.h"

namespace orvane {
namespace {

using Look = design::PanelLook;

Qt::Alignment AlignmentOf(design::PanelAlign align) {
    switch (align) {
        case design::PanelAlign::Centre:
            return Qt::AlignHCenter;
        case design::PanelAlign::Right:
            return Qt::AlignRight;
        case design::PanelAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

void ApplyLook(QLabel* label, Look look) {
    switch (look) {
        case Look::Flat:
            label->setFrameStyle(QFrame::NoFrame);
            break;
        case Look::Raised:
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
        case Look::Lowered:
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
    }
}

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(design::StatusBarHeight);
    // The panels must exist before the tooltip is built, as it reads their texts and bevel; the
    // grip is raised so that no label covers it.
    createPanels();
    showPairToolTip();
    grip_ = new QSizeGrip(this);
    grip_->raise();
}

void StatusBar::createPanels() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const design::StatusPanel& panel = design::StatusPanels[i];
        auto* label = new QLabel(FromUtf8(panel.text), this);
        label->setAlignment(AlignmentOf(panel.align) | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->setFocusPolicy(Qt::NoFocus);
        ApplyLook(label, panel.look);
        if (panel.width > 0) {
            label->setFixedWidth(panel.width);
        } else {
            // Long command lines are cut at the edge instead of widening the window.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(0);
        }
        // Stretch 1 gives a panel without a fixed width the room that the others leave.
        layout->addWidget(label, panel.width > 0 ? 0 : 1);
        panels_[i] = label;
    }
}

QString StatusBar::panelText(int panel) const {
    return panelLabel(panel)->text();
}

// A flat panel counts as raised too: only a sunken frame gives Lowered.
Bevel StatusBar::panelBevel(int panel) const {
    return panelLabel(panel)->frameShadow() == QFrame::Sunken ? Bevel::Lowered : Bevel::Raised;
}

void StatusBar::showUnitPair(const QString& from, const QString& to, bool held) {
    Look look = held ? Look::Lowered : Look::Raised;
    // Worked out before the loop, which changes the very bevel read here; a new pair with the same
    // hold state announces nothing.
    bool holdChanged = (panelBevel(FromUnit) == Bevel::Lowered) != held;
    for (auto [panel, name] : {std::pair{FromUnit, &from}, std::pair{ToUnit, &to}}) {
        panelLabel(panel)->setText(*name);
        ApplyLook(panelLabel(panel), look);
        if (holdChanged) AnnounceHoldChange(*panelLabel(panel));
    }
    // Comes after the loop, since the tip is put together from the panels' new texts and bevel.
    showPairToolTip();
}

// A unit name wider than its panel is cut; the tooltip shows the whole pair, and says in words
// what the bevels show, that hold mode holds it.
void StatusBar::showPairToolTip() {
    QString tip = panelText(FromUnit) + QLatin1Char(' ') + panelText(Separator) + QLatin1Char(' ') + panelText(ToUnit);
    if (panelBevel(FromUnit) == Bevel::Lowered) tip += QStringLiteral(" (held)");
    setToolTip(tip);
}

void StatusBar::showLastCommand(const QString& line) {
    panelLabel(LastCommand)->setText(line);
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No larger than the bar's height either way, so the grip stays inside the bottom right
    // corner.
    QSize grip = grip_->sizeHint().boundedTo(QSize(height(), height()));
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}

}  // namespace orvane
