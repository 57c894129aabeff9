#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "engine/console_view.h"

class QLabel;
class QSizeGrip;

namespace orvane {

// The status bar (StatusBar1): six panels side by side with fixed widths, the last one taking
// the rest of the bar, and a size grip over its right end. Panel 1 and 3 show the unit pair,
// raised or lowered with hold mode; panel 5 the last command line.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int PanelCount = 6;
    static constexpr int DesignedHeight = 19;

    explicit StatusBar(QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // Lowered or raised; panels 1 and 3 only change.
    Bevel panelBevel(int panel) const;
    void SetPanelBevel(int panel, Bevel bevel);
    QLabel* panelLabel(int panel) const { return panels_.at(static_cast<std::size_t>(panel)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createPanels();

    std::array<QLabel*, PanelCount> panels_{};
    QSizeGrip* grip_ = nullptr;
};

}  // namespace orvane
