#include "console/status_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSizeGrip>
#include <utility>

#include "console/status_panel_accessible.h"
#include "console/text_bytes.h"
#include "engine/messages.h"

namespace orvane {
namespace {

enum class Look { Flat, Raised, Lowered };

struct PanelDesign {
    int width;  // 0: the rest of the bar
    Qt::Alignment alignment;
    Look look;
    std::string_view text;
};

// In the order of StatusBar::Panel.
constexpr PanelDesign Panels[StatusBar::PanelCount] = {
    {2, Qt::AlignLeft, Look::Flat, ""},
    {40, Qt::AlignRight, Look::Raised, text::NoUnit},
    {20, Qt::AlignHCenter, Look::Flat, text::PairSeparator},
    {40, Qt::AlignLeft, Look::Raised, text::NoUnit},
    {10, Qt::AlignLeft, Look::Flat, ""},
    {0, Qt::AlignLeft, Look::Lowered, ""},
};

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
    setFixedHeight(DesignedHeight);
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
        const PanelDesign& design = Panels[i];
        auto* label = new QLabel(FromUtf8(design.text), this);
        label->setAlignment(design.alignment | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->setFocusPolicy(Qt::NoFocus);
        ApplyLook(label, design.look);
        if (design.width > 0) {
            label->setFixedWidth(design.width);
        } else {
            // Long command lines are cut at the edge instead of widening the window.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(0);
        }
        layout->addWidget(label, design.width > 0 ? 0 : 1);
        panels_[i] = label;
    }
}

QString StatusBar::panelText(int panel) const {
    return panelLabel(panel)->text();
}

Bevel StatusBar::panelBevel(int panel) const {
    return panelLabel(panel)->frameShadow() == QFrame::Sunken ? Bevel::Lowered : Bevel::Raised;
}

void StatusBar::showUnitPair(const QString& from, const QString& to, bool held) {
    Look look = held ? Look::Lowered : Look::Raised;
    bool holdChanged = (panelBevel(FromUnit) == Bevel::Lowered) != held;
    for (auto [panel, name] : {std::pair{FromUnit, &from}, std::pair{ToUnit, &to}}) {
        panelLabel(panel)->setText(*name);
        ApplyLook(panelLabel(panel), look);
        if (holdChanged) AnnounceHoldChange(*panelLabel(panel));
    }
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
    QSize grip = grip_->sizeHint().boundedTo(QSize(height(), height()));
    grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}

}  // namespace orvane
