#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/color_value.h"
#include "settings/settings_target.h"

class QWidget;

namespace orvane {

class CommandDisplay;
class Engine;
class TranscriptView;

// The main window as the settings restore and save see it: the outer bounds of the window, the
// font and background of the command line and of the transcript, and the engine's hold mode and
// unit pair. Colours are kept as the 32-bit values the settings store, so that a system colour
// stays a reference to the desktop's palette from one run to the next; the widgets paint with
// what those values stand for.
class FormSettingsTarget : public SettingsTarget {
public:
    FormSettingsTarget(QWidget& window, CommandDisplay& label1, TranscriptView& output, Engine& engine);

    void SetFormHeight(int height) override;
    void SetFormWidth(int width) override;
    void SetFormLeft(int left) override;
    void SetFormTop(int top) override;
    int FormHeight() const override;
    int FormWidth() const override;
    int FormLeft() const override;
    int FormTop() const override;
    void CenterOnScreen() override;
    bool CaptionOnScreen() const override;

    void SetFontName(Control control, const std::string& name) override;
    void SetFontColor(Control control, std::int32_t color) override;
    void SetFontSize(Control control, int points) override;
    void SetBackgroundColor(Control control, std::int32_t color) override;
    std::string FontName(Control control) const override;
    std::int32_t FontColor(Control control) const override;
    int FontSize(Control control) const override;
    std::int32_t BackgroundColor(Control control) const override;

    void SetHoldMode(bool hold) override;
    void RestoreUnitPair(const UnitPair& names) override;
    bool HoldMode() const override;
    UnitPair ShownUnitPair() const override;

private:
    struct Colors {
        std::int32_t font = color::clWhite;
        std::int32_t background = color::clBlack;
    };
    Colors& colorsOf(Control control) { return colors_[static_cast<std::size_t>(control)]; }
    const Colors& colorsOf(Control control) const { return colors_[static_cast<std::size_t>(control)]; }
    QWidget& widgetOf(Control control) const;
    void Paint(Control control);
    template <class Change>
    void ChangeBounds(Change change);

    QWidget& window_;
    CommandDisplay& label1_;
    TranscriptView& output_;
    Engine& engine_;
    std::array<Colors, 2> colors_;
};

}  // namespace orvane
