#include "window/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace orvane {
namespace {

// The overlap of two spans [start, start + length), in 64 bits: stored bounds are clamped, yet
// a span's end may pass what an int holds.
std::int64_t Overlap(std::int64_t start1, std::int64_t length1, std::int64_t start2, std::int64_t length2) {
    return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
}

// The middle pixel of a span, rounded towards its start as pixels are counted.
std::int64_t Middle(std::int64_t start, std::int64_t length) {
    return (2 * start + length - 1) / 2;
}

}  // namespace

bool CaptionReachable(const Rect& outer, const std::vector<Rect>& areas) {
    for (const Rect& area : areas) {
        if (Overlap(outer.top, CaptionHeight, area.top, area.height) <= 0) continue;
        if (Overlap(outer.left, outer.width, area.left, area.width) >= GrabWidth) return true;
    }
    return false;
}

Size DesktopSize(const std::vector<Rect>& areas) {
    if (areas.empty()) return {};
    std::int64_t left = areas[0].left, top = areas[0].top;
    std::int64_t right = left + areas[0].width, bottom = top + areas[0].height;
    for (const Rect& area : areas) {
        left = std::min<std::int64_t>(left, area.left);
        top = std::min<std::int64_t>(top, area.top);
        right = std::max<std::int64_t>(right, std::int64_t{area.left} + area.width);
        bottom = std::max<std::int64_t>(bottom, std::int64_t{area.top} + area.height);
    }
    return {static_cast<int>(std::min<std::int64_t>(right - left, INT32_MAX)),
            static_cast<int>(std::min<std::int64_t>(bottom - top, INT32_MAX))};
}

Rect CenteredIn(const Rect& outer, const Rect& area) {
    Rect centred = outer;
    centred.left = static_cast<int>(Middle(area.left, area.width) - (outer.width - 1) / 2);
    centred.top = static_cast<int>(Middle(area.top, area.height) - (outer.height - 1) / 2);
    return centred;
}

}  // namespace orvane
