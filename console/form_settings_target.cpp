#include "console/form_settings_target.h"

#include <QFont>
#include <QString>
#include <algorithm>

#include "console/control_looks.h"
#include "console/outer_bounds.h"
#include "console/text_bytes.h"
#include "console/window_placement.h"
#include "engine/engine.h"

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

FormSettingsTarget::FormSettingsTarget(QWidget& window, ControlLooks& looks, Engine& engine)
    : window_(window), looks_(looks), engine_(engine) {}

// Each bound is set on its own, the others kept, in the order the restore reads them.
template <class Change>
void FormSettingsTarget::ChangeBounds(Change change) {
    QRect bounds = OuterBounds(window_);
    change(bounds);
    SetOuterBounds(window_, bounds);
}

void FormSettingsTarget::SetFormHeight(int height) {
    int used = Extent(height, MinimumOuterSize(window_).height(), DesktopSize(AvailableScreenAreas()).height());
    ChangeBounds([used](QRect& bounds) { bounds.setHeight(used); });
}
void FormSettingsTarget::SetFormWidth(int width) {
    int used = Extent(width, MinimumOuterSize(window_).width(), DesktopSize(AvailableScreenAreas()).width());
    ChangeBounds([used](QRect& bounds) { bounds.setWidth(used); });
}
void FormSettingsTarget::SetFormLeft(int left) {
    ChangeBounds([left](QRect& bounds) { bounds.moveLeft(Position(left)); });
}
void FormSettingsTarget::SetFormTop(int top) {
    ChangeBounds([top](QRect& bounds) { bounds.moveTop(Position(top)); });
}

int FormSettingsTarget::FormHeight() const {
    return OuterBounds(window_).height();
}
int FormSettingsTarget::FormWidth() const {
    return OuterBounds(window_).width();
}
int FormSettingsTarget::FormLeft() const {
    return OuterBounds(window_).left();
}
int FormSettingsTarget::FormTop() const {
    return OuterBounds(window_).top();
}
void FormSettingsTarget::CenterOnScreen() {
    orvane::CenterOnScreen(window_);
}
bool FormSettingsTarget::CaptionOnScreen() const {
    return CaptionReachable(OuterBounds(window_), AvailableScreenAreas());
}

// Fonts come back in the regular style whatever was chosen before: only name and size are kept.
void FormSettingsTarget::SetFontName(Control control, const std::string& name) {
    QFont font = looks_.Font(control);
    font.setFamily(FromBytes(name));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    looks_.SetFont(control, font);
}

void FormSettingsTarget::SetFontSize(Control control, int points) {
    QFont font = looks_.Font(control);
    if (points > 0) font.setPointSize(points);  // a size Qt cannot show keeps the one it has
    looks_.SetFont(control, font);
}

void FormSettingsTarget::SetFontColor(Control control, std::int32_t color) {
    looks_.SetFontColor(control, color);
}

void FormSettingsTarget::SetBackgroundColor(Control control, std::int32_t color) {
    looks_.SetBackgroundColor(control, color);
}

std::string FormSettingsTarget::FontName(Control control) const {
    return ToBytes(looks_.Font(control).family());
}

int FormSettingsTarget::FontSize(Control control) const {
    QFont font = looks_.Font(control);
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
}

std::int32_t FormSettingsTarget::FontColor(Control control) const {
    return looks_.FontColor(control);
}
std::int32_t FormSettingsTarget::BackgroundColor(Control control) const {
    return looks_.BackgroundColor(control);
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
