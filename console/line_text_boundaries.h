#pragma once

#include <QAccessible>
#include <QString>

namespace orvane {

// The character, word or sentence of `line` at `offset`, by Qt's own boundary rules, with its
// start and end within the line. For texts kept as lines, where asking Qt's rules about the
// whole text would first put the whole text together.
QString TextAtOffsetInLine(const QString& line, int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end);

}  // namespace orvane
