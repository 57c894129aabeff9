#include "console/form_settings_target.h"

#include <QFont>
#include <algorithm>
#include <QString>

#include "console/command_display.h"
#include "console/status_bar.h"
#include "console/text_bytes.h"
#include "console/tform1.h"
#include "console/transcript_view.h"

namespace orvane {
namespace {

// Stored bounds are used as they stand, within a range far beyond any screen: a value edited
// into the store by hand must not overflow the window's geometry arithmetic.
constexpr int BoundsLimit = 1 << 20;
int Position(int stored) { return std::clamp(stored, -BoundsLimit, BoundsLimit); }
int Extent(int stored) { return std::clamp(stored, 0, BoundsLimit); }

// Each bound is set on its own, the others kept, in the order the restore reads them.
template <class Change>
void ChangeBounds(TForm1& form, Change change) {
    QRect bounds = form.windowBounds();
    change(bounds);
    form.setWindowBounds(bounds);
}

}  // namespace

FormSettingsTarget::FormSettingsTarget(TForm1& form) : form_(form) {}

void FormSettingsTarget::SetFormHeight(int height) {
    ChangeBounds(form_, [height](QRect& bounds) { bounds.setHeight(Extent(height)); });
}
void FormSettingsTarget::SetFormWidth(int width) {
    ChangeBounds(form_, [width](QRect& bounds) { bounds.setWidth(Extent(width)); });
}
void FormSettingsTarget::SetFormLeft(int left) {
    ChangeBounds(form_, [left](QRect& bounds) { bounds.moveLeft(Position(left)); });
}
void FormSettingsTarget::SetFormTop(int top) {
    ChangeBounds(form_, [top](QRect& bounds) { bounds.moveTop(Position(top)); });
}

int FormSettingsTarget::FormHeight() const { return form_.windowBounds().height(); }
int FormSettingsTarget::FormWidth() const { return form_.windowBounds().width(); }
int FormSettingsTarget::FormLeft() const { return form_.windowBounds().left(); }
int FormSettingsTarget::FormTop() const { return form_.windowBounds().top(); }
void FormSettingsTarget::CenterOnScreen() { form_.centerOnScreen(); }

QWidget& FormSettingsTarget::widgetOf(Control control) const {
    if (control == Control::Label1) return *form_.commandDisplay();
    return *form_.transcript();
}

// Fonts come back in the regular style whatever was chosen before: only name and size are kept.
void FormSettingsTarget::SetFontName(Control control, const std::string& name) {
    QFont font = widgetOf(control).font();
    font.setFamily(FromBytes(name));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    widgetOf(control).setFont(font);
}

void FormSettingsTarget::SetFontSize(Control control, int points) {
    QFont font = widgetOf(control).font();
    if (points > 0) font.setPointSize(points);  // a size Qt cannot show keeps the one it has
    widgetOf(control).setFont(font);
}

void FormSettingsTarget::SetFontColor(Control control, std::int32_t color) {
    colorsOf(control).font = color;
    Paint(control);
}

void FormSettingsTarget::SetBackgroundColor(Control control, std::int32_t color) {
    colorsOf(control).background = color;
    Paint(control);
}

void FormSettingsTarget::Paint(Control control) {
    const Colors& colors = colorsOf(control);
    QPalette palette = form_.palette();
    QColor text = ToQColor(colors.font, palette), background = ToQColor(colors.background, palette);
    if (control == Control::Label1) {
        form_.commandDisplay()->setTextColor(text);
        form_.commandDisplay()->setBackgroundColor(background);
    } else {
        form_.transcript()->setTextColor(text);
        form_.transcript()->setBackgroundColor(background);
    }
}

std::string FormSettingsTarget::FontName(Control control) const {
    return ToBytes(widgetOf(control).font().family());
}

int FormSettingsTarget::FontSize(Control control) const {
    QFont font = widgetOf(control).font();
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
}

std::int32_t FormSettingsTarget::FontColor(Control control) const { return colorsOf(control).font; }
std::int32_t FormSettingsTarget::BackgroundColor(Control control) const { return colorsOf(control).background; }

std::string FormSettingsTarget::PanelText(int panel) const {
    return ToBytes(form_.statusPanels()->panelText(panel));
}

}  // namespace orvane
