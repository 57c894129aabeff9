#include "console/form_settings_target.h"

#include <QFont>
#include <QString>

#include "console/command_display.h"
#include "console/status_bar.h"
#include "console/tform1.h"
#include "console/transcript_view.h"

namespace orvane {
namespace {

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
    ChangeBounds(form_, [height](QRect& bounds) { bounds.setHeight(height); });
}
void FormSettingsTarget::SetFormWidth(int width) {
    ChangeBounds(form_, [width](QRect& bounds) { bounds.setWidth(width); });
}
void FormSettingsTarget::SetFormLeft(int left) {
    ChangeBounds(form_, [left](QRect& bounds) { bounds.moveLeft(left); });
}
void FormSettingsTarget::SetFormTop(int top) {
    ChangeBounds(form_, [top](QRect& bounds) { bounds.moveTop(top); });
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
    font.setFamily(QString::fromLocal8Bit(name));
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
    return widgetOf(control).font().family().toLocal8Bit().toStdString();
}

int FormSettingsTarget::FontSize(Control control) const {
    QFont font = widgetOf(control).font();
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
}

std::int32_t FormSettingsTarget::FontColor(Control control) const { return colorsOf(control).font; }
std::int32_t FormSettingsTarget::BackgroundColor(Control control) const { return colorsOf(control).background; }

std::string FormSettingsTarget::PanelText(int panel) const {
    return form_.statusPanels()->panelText(panel).toLocal8Bit().toStdString();
}

}  // namespace orvane
