#include "window/form_settings_target.h"

#include <algorithm>

#include "engine/engine.h"
#include "window/console_window.h"
#include "window/system_text.h"
#include "window/window_placement.h"
#include "window/window_view.h"

namespace orvane {
namespace {

// A stored position is used as it stands, within a range far beyond any screen: a value edited
// into the store by hand must not overflow the window's geometry arithmetic. Whether the window
// can then be reached is for the restore to ask (CaptionOnScreen).
constexpr int PositionLimit = 1 << 20;
int Position(int stored) {
    return std::clamp(stored, -PositionLimit, PositionLimit);
}

// A stored width or height is used within the window's minimum and the whole desktop's: a window
// larger than every screen together shows nothing more, and its buffer alone can take gigabytes.
int Extent(int stored, int minimum, int desktop) {
    return std::max(minimum, std::min(stored, desktop));
}

}  // namespace

FormSettingsTarget::FormSettingsTarget(WindowView& view, ConsoleWindow& console, Engine& engine)
    : view_(view), console_(console), engine_(engine) {}

// Each bound is set on its own, the others kept, in the order the restore reads them.
template <class Change>
void FormSettingsTarget::ChangeBounds(Change change) {
    Rect bounds = view_.OuterBounds();
    change(bounds);
    view_.SetOuterBounds(bounds);
}

void FormSettingsTarget::SetFormHeight(int height) {
    const int used = Extent(height, view_.MinimumOuterSize().height, DesktopSize(view_.ScreenAreas()).height);
    ChangeBounds([used](Rect& bounds) { bounds.height = used; });
}
void FormSettingsTarget::SetFormWidth(int width) {
    const int used = Extent(width, view_.MinimumOuterSize().width, DesktopSize(view_.ScreenAreas()).width);
    ChangeBounds([used](Rect& bounds) { bounds.width = used; });
}
void FormSettingsTarget::SetFormLeft(int left) {
    ChangeBounds([left](Rect& bounds) { bounds.left = Position(left); });
}
void FormSettingsTarget::SetFormTop(int top) {
    ChangeBounds([top](Rect& bounds) { bounds.top = Position(top); });
}

int FormSettingsTarget::FormHeight() const {
    return view_.OuterBounds().height;
}
int FormSettingsTarget::FormWidth() const {
    return view_.OuterBounds().width;
}
int FormSettingsTarget::FormLeft() const {
    return view_.OuterBounds().left;
}
int FormSettingsTarget::FormTop() const {
    return view_.OuterBounds().top;
}

void FormSettingsTarget::CenterOnScreen() {
    const std::vector<Rect> screens = view_.ScreenAreas();
    if (!screens.empty()) view_.SetOuterBounds(CenteredIn(view_.OuterBounds(), screens.front()));
}

bool FormSettingsTarget::CaptionOnScreen() const {
    return CaptionReachable(view_.OuterBounds(), view_.ScreenAreas());
}

template <class Change>
void FormSettingsTarget::ChangeLook(Control control, Change change) {
    ControlLook look = console_.look(control);
    change(look);
    console_.SetLook(control, look);
}

// Fonts come back in the regular style and the designed character set whatever was chosen
// before: only name and size are kept.
void FormSettingsTarget::SetFontName(Control control, const std::string& name) {
    ChangeLook(control, [&name](ControlLook& look) {
        FontDescription& font = look.font;
        font.name = Utf8FromSystemText(name);
        font.weight = FontDescription::Regular;
        font.italic = font.underline = font.strikeOut = false;
        font.charset = FontDescription::AnsiCharset;
    });
}

void FormSettingsTarget::SetFontSize(Control control, int points) {
    if (points <= 0) return;  // a size no font can have keeps the one it has
    ChangeLook(control, [points](ControlLook& look) { look.font.points = points; });
}

void FormSettingsTarget::SetFontColor(Control control, std::int32_t color) {
    ChangeLook(control, [color](ControlLook& look) { look.fontColor = color; });
}

void FormSettingsTarget::SetBackgroundColor(Control control, std::int32_t color) {
    ChangeLook(control, [color](ControlLook& look) { look.backgroundColor = color; });
}

std::string FormSettingsTarget::FontName(Control control) const {
    return SystemTextFromUtf8(console_.look(control).font.name);
}
int FormSettingsTarget::FontSize(Control control) const {
    return console_.look(control).font.points;
}
std::int32_t FormSettingsTarget::FontColor(Control control) const {
    return console_.look(control).fontColor;
}
std::int32_t FormSettingsTarget::BackgroundColor(Control control) const {
    return console_.look(control).backgroundColor;
}

void FormSettingsTarget::SetHoldMode(bool hold) {
    engine_.RestoreState(hold);
}
void FormSettingsTarget::RestoreUnitPair(const UnitPair& names) {
    engine_.RestoreState(engine_.HoldMode(), names);
}
bool FormSettingsTarget::HoldMode() const {
    return engine_.HoldMode();
}
UnitPair FormSettingsTarget::ShownUnitPair() const {
    return engine_.ShownPair();
}

}  // namespace orvane
