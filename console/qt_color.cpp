#include "console/qt_color.h"

#include <array>
#include <utility>

#include "settings/color_value.h"

namespace orvane {
namespace {

// System colour indexes with a palette role of the same meaning. The colours that Qt takes from
// these indexes on Windows decide the pairing.
constexpr std::array<std::pair<int, QPalette::ColorRole>, 15> SystemRoles{{
    {4, QPalette::Window},            // menu
    {5, QPalette::Base},              // window
    {7, QPalette::WindowText},        // menu text
    {8, QPalette::WindowText},        // window text
    {13, QPalette::Highlight},        // highlight
    {14, QPalette::HighlightedText},  // highlight text
    {15, QPalette::Button},           // button face
    {16, QPalette::Dark},             // button shadow
    {17, QPalette::PlaceholderText},  // grey text
    {18, QPalette::ButtonText},       // button text
    {20, QPalette::Light},            // button highlight
    {21, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Midlight},         // 3-D light
    {23, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::ToolTipBase},      // tooltip background
}};

}  // namespace

std::optional<QPalette::ColorRole> SystemColorRole(int index) {
    for (auto [systemIndex, role] : SystemRoles)
        if (systemIndex == index) return role;
    return std::nullopt;
}

QColor ToQColor(std::int32_t value, const QPalette& palette) {
    if (IsSystemColor(value)) {
        std::optional<QPalette::ColorRole> role = SystemColorRole(value & 0xFF);
        return role ? palette.color(QPalette::Active, *role) : QColor(Qt::black);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t FromQColor(const QColor& colour) {
    QColor rgb = colour.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

}  // namespace orvane
