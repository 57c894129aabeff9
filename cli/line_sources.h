#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/line_reader.h"

namespace orvane {

// Where orvane-cli's command lines come from: standard input read as a stream, lines given with
// -e, or a terminal through the line editor. The main loop flushes the transcript whenever no
// line is waiting, before it asks for the next.
class LineSource {
public:
    using Result = LineReader::Result;
    virtual ~LineSource() = default;
    virtual Result Next(std::string& line) = 0;
    virtual bool LineWaiting() const = 0;
};

// Standard input, or any stream, in large chunks.
class StreamLines : public LineSource {
public:
    explicit StreamLines(std::FILE* in) : reader_(in) {}
    ~StreamLines() override { reader_.ReturnUnread(); }
    Result Next(std::string& line) override { return reader_.Next(line); }
    bool LineWaiting() const override { return reader_.LineWaiting(); }

private:
    LineReader reader_;
};

// The lines given with -e, in their order.
class GivenLines : public LineSource {
public:
    explicit GivenLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    Result Next(std::string& line) override {
        if (next_ == lines_.size()) return Result::End;
        line = std::move(lines_[next_++]);
        return Result::Line;
    }
    bool LineWaiting() const override { return next_ < lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace orvane
