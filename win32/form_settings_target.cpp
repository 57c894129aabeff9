#include "win32/form_settings_target.h"

#include <algorithm>

#include "engine/engine.h"
#include "win32/control_look.h"
#include "win32/tform1.h"
#include "win32/wide_text.h"
#include "win32/window_bounds.h"

namespace orvane::win32 {
namespace {

// A stored position is used as it stands, within a range far beyond any screen: a value edited
// into the store by hand must not overflow the window's arithmetic. Whether the window can then
// be reached is for the restore to ask (CaptionOnScreen).
constexpr int PositionLimit = 1 << 20;
int Position(int stored) {
    return std::clamp(stored, -PositionLimit, PositionLimit);
}

// A stored width or height is used within the window's minimum and the whole desktop's: a
// window larger than every screen together shows nothing more.
int Extent(int stored, int minimum, int desktop) {
    return std::max(minimum, std::min(stored, desktop));
}

}  // namespace

// Each bound is set on its own, the others kept, in the order the restore reads them.
template <class Change>
void FormSettingsTarget::ChangeBounds(Change change) {
    Bounds bounds = OuterBounds(form_.hwnd(), form_.dpi());
    change(bounds);
    SetOuterBounds(form_.hwnd(), bounds, form_.dpi());
}

void FormSettingsTarget::SetFormHeight(int height) {
    const int used = Extent(height, TForm1::MinimumHeight, DesktopSize(form_.dpi()).cy);
    ChangeBounds([used](Bounds& bounds) { bounds.height = used; });
}
void FormSettingsTarget::SetFormWidth(int width) {
    const int used = Extent(width, TForm1::MinimumWidth, DesktopSize(form_.dpi()).cx);
    ChangeBounds([used](Bounds& bounds) { bounds.width = used; });
}
void FormSettingsTarget::SetFormLeft(int left) {
    ChangeBounds([left](Bounds& bounds) { bounds.left = Position(left); });
}
void FormSettingsTarget::SetFormTop(int top) {
    ChangeBounds([top](Bounds& bounds) { bounds.top = Position(top); });
}

int FormSettingsTarget::FormHeight() const {
    return OuterBounds(form_.hwnd(), form_.dpi()).height;
}
int FormSettingsTarget::FormWidth() const {
    return OuterBounds(form_.hwnd(), form_.dpi()).width;
}
int FormSettingsTarget::FormLeft() const {
    return OuterBounds(form_.hwnd(), form_.dpi()).left;
}
int FormSettingsTarget::FormTop() const {
    return OuterBounds(form_.hwnd(), form_.dpi()).top;
}
void FormSettingsTarget::CenterOnScreen() {
    win32::CenterOnScreen(form_.hwnd());
}
bool FormSettingsTarget::CaptionOnScreen() const {
    return CaptionReachable(OuterBounds(form_.hwnd(), form_.dpi()), form_.dpi());
}

// Fonts come back in the regular style whatever was chosen before: only name and size are kept.
void FormSettingsTarget::SetFontName(Control control, const std::string& name) {
    ControlLook& look = form_.lookOf(control);
    look.SetRegularStyle();
    look.SetFontName(WideFromBytes(name));
    form_.ApplyLook(control);
}

void FormSettingsTarget::SetFontColor(Control control, std::int32_t color) {
    form_.lookOf(control).SetFontColor(color);
    form_.ApplyLook(control);
}

void FormSettingsTarget::SetFontSize(Control control, int points) {
    if (points <= 0) return;  // a size no font can have keeps the one it has
    form_.lookOf(control).SetFontSize(points);
    form_.ApplyLook(control);
}

void FormSettingsTarget::SetBackgroundColor(Control control, std::int32_t color) {
    form_.lookOf(control).SetBackgroundColor(color);
    form_.ApplyLook(control);
}

std::string FormSettingsTarget::FontName(Control control) const {
    return BytesFromWide(form_.lookOf(control).fontName());
}
std::int32_t FormSettingsTarget::FontColor(Control control) const {
    return form_.lookOf(control).fontColor();
}
int FormSettingsTarget::FontSize(Control control) const {
    return form_.lookOf(control).fontSize();
}
std::int32_t FormSettingsTarget::BackgroundColor(Control control) const {
    return form_.lookOf(control).backgroundColor();
}

void FormSettingsTarget::SetHoldMode(bool hold) {
    form_.engine().RestoreState(hold);
}
void FormSettingsTarget::RestoreUnitPair(const UnitPair& names) {
    form_.engine().RestoreState(form_.engine().HoldMode(), names);
}
bool FormSettingsTarget::HoldMode() const {
    return form_.engine().HoldMode();
}
UnitPair FormSettingsTarget::ShownUnitPair() const {
    return form_.engine().ShownPair();
}

}  // namespace orvane::win32
