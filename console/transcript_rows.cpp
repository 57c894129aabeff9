/*
 * Tracks how many rows the transcript's lines take when wrapped at the current width, and converts
 * between lines and rows. Lines are grouped in blocks, and rowsThrough_ holds the running row
 * total through each block, so a lookup walks the lines of one block at most. SetWidth() falls
 * back to estimates for blocks with a line too wide to fit; the Refine functions then replace
 * these with real counts, block by block, where rows are needed or until a deadline.
 */
#include "console/transcript_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

constexpr std::size_t BlockLines = 256;

// Conversion to float can round down, which could make a line that is slightly too wide seem to
// fit; the next float up prevents that.
float RoundedUp(double width) {
    float rounded = static_cast<float>(width);
    return rounded < width ? std::nextafter(rounded, std::numeric_limits<float>::infinity()) : rounded;
}

}  // namespace

void TranscriptRows::Append(double oneRowWidth, int rows) {
    std::size_t line = lineCount();
    if (line % BlockLines == 0) {
        blocks_.emplace_back();
        // A new block starts from the total so far, to which AddRows() below adds the line's own
        // rows.
        rowsThrough_.push_back(rowCount());
    }
    oneRowWidths_.push_back(RoundedUp(oneRowWidth));
    exactRows_.push_back(rows);
    Block& block = blocks_.back();
    block.widest = std::max(block.widest, oneRowWidths_.back());
    AddRows(blocks_.size() - 1, RowsOf(line));
}

void TranscriptRows::Clear() {
    oneRowWidths_.clear();
    exactRows_.clear();
    blocks_.clear();
    rowsThrough_.clear();
    inexactBlocks_ = 0;
    firstInexact_ = 0;
}

void TranscriptRows::SetWidth(double width) {
    width_ = width;
    inexactBlocks_ = 0;
    firstInexact_ = 0;
    std::int64_t total = 0;
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        Block& block = blocks_[k];
        // If the widest line fits, every line of the block takes one row and nothing needs
        // counting.
        block.exact = block.widest <= width;
        block.rows = 0;
        if (block.exact) {
            block.rows = static_cast<std::int64_t>(LinesIn(k));
        } else {
            ++inexactBlocks_;
            for (std::size_t line = k * BlockLines, end = line + LinesIn(k); line < end; ++line)
                block.rows += Estimate(line);
        }
        rowsThrough_[k] = total += block.rows;
    }
}

std::int64_t TranscriptRows::RowsOf(std::size_t line) const {
    // Counts stored for an earlier width stay in exactRows_, so they are used only once the line's
    // block is exact again.
    if (!Fits(line) && blocks_[line / BlockLines].exact) return exactRows_[line];
    return Estimate(line);
}

// Exact for a line that fits.
std::int64_t TranscriptRows::Estimate(std::size_t line) const {
    return Fits(line) ? 1 : static_cast<std::int64_t>(std::ceil(oneRowWidths_[line] / width_));
}

std::int64_t TranscriptRows::RowsBefore(std::size_t line) const {
    std::size_t block = line / BlockLines;
    std::int64_t rows = block == 0 ? 0 : rowsThrough_[block - 1];
    for (std::size_t earlier = block * BlockLines; earlier < line; ++earlier) rows += RowsOf(earlier);
    return rows;
}

TranscriptRows::Place TranscriptRows::PlaceOf(std::int64_t row) const {
    std::size_t block = BlockAt(row);
    if (block == blocks_.size()) return {lineCount(), 0};
    std::int64_t rest = row - (block == 0 ? 0 : rowsThrough_[block - 1]);
    std::size_t line = block * BlockLines;
    // If the block's lines take 2, 1 and 4 rows, row 5 of the block leaves a rest of 2 in the
    // third line.
    for (; rest >= RowsOf(line); ++line) rest -= RowsOf(line);
    return {line, rest};
}

void TranscriptRows::RefineBlockOf(std::size_t line) {
    if (line < lineCount()) Refine(line / BlockLines);
}

void TranscriptRows::RefineRows(std::int64_t row, std::int64_t count) {
    // Refining a block leaves the blocks before it as they were, so `row` stays in this block or
    // moves on to a later one.
    for (std::size_t block = BlockAt(row); block < blocks_.size(); ++block) {
        Refine(block);
        if (rowsThrough_[block] >= row + count) return;
    }
}

void TranscriptRows::RefineLastRows(std::int64_t count) {
    for (std::size_t block = blocks_.size(); block-- > 0;) {
        Refine(block);
        // Refining can change the block's row count, so the rows from here to the end are measured
        // afresh after each step.
        if (rowCount() - (block == 0 ? 0 : rowsThrough_[block - 1]) >= count) return;
    }
}

bool TranscriptRows::RefineUntil(Deadline deadline) {
    // The deadline is checked after a block is refined, so a call with inexact blocks makes
    // progress even if its time is already up.
    while (inexactBlocks_ > 0) {
        while (blocks_[firstInexact_].exact) ++firstInexact_;
        Refine(firstInexact_);
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return exact();
}

// With running totals 300 and 700, row 299 is in block 0 and row 300 in block 1.
std::size_t TranscriptRows::BlockAt(std::int64_t row) const {
    return static_cast<std::size_t>(std::upper_bound(rowsThrough_.begin(), rowsThrough_.end(), row) -
                                    rowsThrough_.begin());
}

std::size_t TranscriptRows::LinesIn(std::size_t block) const {
    return std::min(BlockLines, lineCount() - block * BlockLines);
}

void TranscriptRows::Refine(std::size_t block) {
    if (blocks_[block].exact) return;
    std::int64_t rows = 0;
    for (std::size_t line = block * BlockLines, end = line + LinesIn(block); line < end; ++line) {
        if (Fits(line)) {
            ++rows;
        } else {
            exactRows_[line] = countRows_(line);
            rows += exactRows_[line];
        }
    }
    blocks_[block].exact = true;
    --inexactBlocks_;
    // Passes on just the difference: 310 rows counted against 300 estimated add 10 to this block
    // and to the running totals from here on.
    AddRows(block, rows - blocks_[block].rows);
}

void TranscriptRows::AddRows(std::size_t block, std::int64_t rows) {
    blocks_[block].rows += rows;
    for (std::size_t later = block; later < rowsThrough_.size(); ++later) rowsThrough_[later] += rows;
}

}  // namespace orvane
