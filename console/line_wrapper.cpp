#include "console/line_wrapper.h"

namespace orvane {
namespace {

constexpr qreal Unknown = -1;

}  // namespace

LineWrapper::LineWrapper(const QFont& font) : metrics_(font) {
    latin1Advances_.fill(Unknown);
}

std::vector<int> LineWrapper::RowStarts(const QString& text, qreal width, qreal* oneRowWidth) {
    std::vector<int> starts{0};
    qreal oneRow = Wrap(text, width, [&starts](int start) { starts.push_back(start); });
    if (oneRowWidth) *oneRowWidth = oneRow;
    return starts;
}

int LineWrapper::RowCount(const QString& text, qreal width, qreal* oneRowWidth) {
    int rows = 1;
    qreal oneRow = Wrap(text, width, [&rows](int) { ++rows; });
    if (oneRowWidth) *oneRowWidth = oneRow;
    return rows;
}

// Returns the width on one row. It adds the same advances in the same order as `x` does while
// no row breaks, so no row breaks at a width at least that wide.
template <class OnRow>
qreal LineWrapper::Wrap(const QString& text, qreal width, OnRow onRow) {
    int rowStart = 0;
    int afterSpace = 0;  // where the row could break: just after its last space
    qreal x = 0;
    qreal xAfterSpace = 0;
    qreal oneRow = 0;
    qreal oneRowThroughWord = 0;
    for (int i = 0; i < text.size(); ++i) {
        qreal advance = Advance(text, i);
        oneRow += advance;
        if (text[i] == u' ') {
            x += advance;
            afterSpace = i + 1;
            xAfterSpace = x;
            continue;
        }
        oneRowThroughWord = oneRow;
        if (x + advance > width && i > rowStart) {
            if (afterSpace > rowStart) {  // the word so far moves down to the new row
                rowStart = afterSpace;
                x -= xAfterSpace;
            } else {
                rowStart = i;
                x = 0;
            }
            onRow(rowStart);
            if (x + advance > width && i > rowStart) {  // that word alone is too wide: cut it here
                rowStart = i;
                x = 0;
                onRow(rowStart);
            }
        }
        x += advance;
    }
    return oneRowThroughWord;
}

qreal LineWrapper::Advance(const QString& text, int index) {
    char16_t c = text[index].unicode();
    if (c < latin1Advances_.size()) {
        qreal& known = latin1Advances_[c];
        if (known == Unknown) known = metrics_.horizontalAdvance(QChar(c));
        return known;
    }
    if (QChar::isHighSurrogate(c) && index + 1 < text.size())
        return metrics_.horizontalAdvance(text.mid(index, 2));  // the pair's width, once
    if (QChar::isLowSurrogate(c)) return 0;
    auto found = otherAdvances_.constFind(c);
    if (found != otherAdvances_.constEnd()) return *found;
    return otherAdvances_[c] = metrics_.horizontalAdvance(QChar(c));
}

}  // namespace orvane
