#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace orvane {

// Word wrap for the transcript: where the rows of a line begin at a given width. A row ends at
// the last space that fits (spaces may overhang the edge); a word wider than a whole row is cut
// between characters. The widths of characters are looked up once and kept, so wrapping costs a
// few additions per character and the transcript can lay out long lines and many lines quickly.
class LineWrapper {
public:
    explicit LineWrapper(const QFont& font);

    // Indexes into `text` of the first character of each row; the first is always 0.
    // Both also give, when asked, the text's width on one row with the spaces at its end left
    // out: at any width at least that wide the text takes one row.
    std::vector<int> RowStarts(const QString& text, qreal width, qreal* oneRowWidth = nullptr);
    // The number of rows, at least 1 (an empty line takes a row).
    int RowCount(const QString& text, qreal width, qreal* oneRowWidth = nullptr);

private:
    template <class OnRow>
    qreal Wrap(const QString& text, qreal width, OnRow onRow);
    qreal Advance(const QString& text, int index);

    QFontMetricsF metrics_;
    std::array<qreal, 256> latin1Advances_;
    QHash<char16_t, qreal> otherAdvances_;
};

}  // namespace orvane
