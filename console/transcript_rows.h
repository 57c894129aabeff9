#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orvane {

// How many rows each transcript line takes at the wrap width, kept in blocks of lines with
// running totals, so that a new width costs little at once and the rest can follow later:
//   - every line keeps its width on one row; a line no wider than the wrap width takes one row,
//     so a block whose widest line fits is exact at once, without wrapping anything;
//   - in any other block each wider line is estimated (its width over the row's) until the block
//     is refined, which wraps those lines through CountRows.
// The owner refines the blocks it shows at once and the others in idle time (RefineUntil).
class TranscriptRows {
public:
    // The exact number of rows of a line at the current width.
    using CountRows = std::function<int(std::size_t line)>;
    using Deadline = std::chrono::steady_clock::time_point;

    // A row: the line that holds it and the row within that line.
    struct Place {
        std::size_t line = 0;
        std::int64_t row = 0;
    };

    explicit TranscriptRows(CountRows countRows) : countRows_(std::move(countRows)) {}

    // Adds a line of the given one-row width that takes `rows` rows at the current width.
    void Append(double oneRowWidth, int rows);
    void Clear();
    // Takes a new wrap width: blocks whose lines all fit are exact, the others estimated.
    void SetWidth(double width);
    double width() const { return width_; }

    std::size_t lineCount() const { return oneRowWidths_.size(); }
    std::int64_t rowCount() const { return rowsThrough_.empty() ? 0 : rowsThrough_.back(); }
    bool exact() const { return inexactBlocks_ == 0; }
    std::int64_t RowsOf(std::size_t line) const;
    std::int64_t RowsBefore(std::size_t line) const;
    // The place of `row`; {lineCount(), 0} past the last row.
    Place PlaceOf(std::int64_t row) const;

    void RefineBlockOf(std::size_t line);
    // Refines the blocks that hold `count` rows from `row` on (or all from `row` to the end).
    void RefineRows(std::int64_t row, std::int64_t count);
    // Refines the blocks that hold the last `count` rows.
    void RefineLastRows(std::int64_t count);
    // Refines blocks in order until every block is exact (true) or the deadline has passed.
    bool RefineUntil(Deadline deadline);

private:
    struct Block {
        std::int64_t rows = 0;  // exact or estimated, as `exact` says
        float widest = 0;
        bool exact = true;
    };

    bool Fits(std::size_t line) const { return oneRowWidths_[line] <= width_; }
    std::int64_t Estimate(std::size_t line) const;
    std::size_t BlockAt(std::int64_t row) const;
    std::size_t LinesIn(std::size_t block) const;
    void Refine(std::size_t block);
    void AddRows(std::size_t block, std::int64_t rows);

    CountRows countRows_;
    std::vector<float> oneRowWidths_;  // rounded up, so that a line said to fit does fit
    std::vector<int> exactRows_;       // of lines that do not fit, where their block is exact
    std::vector<Block> blocks_;
    std::vector<std::int64_t> rowsThrough_;  // rows of blocks 0..k together
    std::size_t inexactBlocks_ = 0;
    std::size_t firstInexact_ = 0;  // no block before it is inexact
    double width_ = 1;
};

}  // namespace orvane
