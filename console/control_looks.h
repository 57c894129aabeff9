#pragma once

#include <QFont>
#include <array>
#include <cstdint>

#include "settings/color_value.h"
#include "settings/settings_target.h"

class QWidget;

namespace orvane {

class CommandDisplay;
class TranscriptView;

// The looks of the window's two controls, the command display (Label1) and the transcript
// (output): their fonts and their colours, in one place for the settings and the menu handlers
// alike. Colours are kept as the 32-bit values the settings store, so that a system colour stays
// a reference to the desktop's palette from one run to the next; the widgets paint with what
// those values stand for in the window's palette.
class ControlLooks {
public:
    ControlLooks(QWidget& window, CommandDisplay& label1, TranscriptView& output);

    QFont Font(Control control) const;
    void SetFont(Control control, const QFont& font);
    std::int32_t FontColor(Control control) const { return colorsOf(control).font; }
    void SetFontColor(Control control, std::int32_t color);
    std::int32_t BackgroundColor(Control control) const { return colorsOf(control).background; }
    void SetBackgroundColor(Control control, std::int32_t color);

private:
    struct Colors {
        std::int32_t font = color::clWhite;
        std::int32_t background = color::clBlack;
    };
    Colors& colorsOf(Control control) { return colors_[static_cast<std::size_t>(control)]; }
    const Colors& colorsOf(Control control) const { return colors_[static_cast<std::size_t>(control)]; }
    QWidget& WidgetOf(Control control) const;
    void Paint(Control control);

    QWidget& window_;
    CommandDisplay& label1_;
    TranscriptView& output_;
    std::array<Colors, 2> colors_;
};

}  // namespace orvane
