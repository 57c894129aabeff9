#include "console/line_text_boundaries.h"

#include "console/plain_text_interface.h"

namespace orvane {
namespace {

// One line as a text interface of its own: only its text is asked for, by the boundary rules
// that QAccessibleTextInterface carries out.
class OneLine : public PlainTextInterface {
public:
    explicit OneLine(const QString& line) : line_(line) {}

    QString text(int start, int end) const override { return line_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(line_.size()); }

private:
    const QString& line_;
};

}  // namespace

QString TextAtOffsetInLine(const QString& line, int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) {
    return OneLine(line).textAtOffset(offset, boundary, start, end);
}

}  // namespace orvane
