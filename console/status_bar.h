#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QSizeGrip;

namespace orvane {

// Look of the panels that show the unit pair: lowered while hold mode holds it, raised otherwise.
enum class Bevel { Lowered, Raised };

// The status bar (StatusBar1): the six panels of window/window_design.h side by side with fixed
// widths, the last one taking the rest of the bar, and a size grip over its right end. The panel numbers, widths and
// bevels are this class's own business; the window only says what to show: the unit pair
// (panels 1 and 3, around the ">>" of panel 2) and the last command line (panel 5).
class StatusBar : public QWidget {
    Q_OBJECT

public:
    enum Panel { Spacer, FromUnit, Separator, ToUnit, Spacer2, LastCommand, PanelCount };

    explicit StatusBar(QWidget* parent = nullptr);

    // The names of the pair in use, lowered while hold mode holds it.
    void showUnitPair(const QString& from, const QString& to, bool held);
    void showLastCommand(const QString& line);

    QString panelText(int panel) const;
    Bevel panelBevel(int panel) const;
    QLabel* panelLabel(int panel) const { return panels_.at(static_cast<std::size_t>(panel)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createPanels();
    void showPairToolTip();

    std::array<QLabel*, PanelCount> panels_{};
    QSizeGrip* grip_ = nullptr;
};

}  // namespace orvane
