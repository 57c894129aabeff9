/*
 * Joins lines with line breaks, dropping only trailing empty ones; if all are empty, the result is
 * empty.
 */
#include "window/announcement.h"

namespace orvane {

std::string Announcement::SpokenLines() const {
    std::size_t end = lines.size();
    while (end > 0 && lines[end - 1].empty()) --end;
    std::string spoken;
    for (std::size_t i = 0; i < end; ++i) {
        if (i > 0) spoken += '\n';
        spoken += lines[i];
    }
    return spoken;
}

}  // namespace orvane
