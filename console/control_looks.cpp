/*
 * Keeps a colour pair for each of two controls and passes fonts straight on to the widgets. A
 * colour setter stores the raw value, then repaints from the stored pair, so the getters return
 * what was set and not the colour it resolved to. Fonts have no copy here: the widget itself holds
 * them.
 */
#include "console/control_looks.h"

#include <QPalette>
#include <QWidget>

#include "console/command_display.h"
#include "console/qt_color.h"
#include "console/transcript_view.h"

namespace orvane {

ControlLooks::ControlLooks(QWidget& window, CommandDisplay& label1, TranscriptView& output)
    : window_(window), label1_(label1), output_(output) {}

QWidget& ControlLooks::WidgetOf(Control control) const {
    if (control == Control::Label1) return label1_;
    return output_;
}

QFont ControlLooks::Font(Control control) const {
    return WidgetOf(control).font();
}

void ControlLooks::SetFont(Control control, const QFont& font) {
    WidgetOf(control).setFont(font);
}

void ControlLooks::SetFontColor(Control control, std::int32_t color) {
    colorsOf(control).font = color;
    Paint(control);
}

void ControlLooks::SetBackgroundColor(Control control, std::int32_t color) {
    colorsOf(control).background = color;
    Paint(control);
}

// Not called at construction: the white on black defaults reach a widget with the first colour set
// on it.
void ControlLooks::Paint(Control control) {
    const Colors& colors = colorsOf(control);
    QPalette palette = window_.palette();
    QColor text = ToQColor(colors.font, palette), background = ToQColor(colors.background, palette);
    if (control == Control::Label1) {
        label1_.setTextColor(text);
        label1_.setBackgroundColor(background);
    } else {
        output_.setTextColor(text);
        output_.setBackgroundColor(background);
    }
}

}  // namespace orvane
