#include "cli/line_reader.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#define ORVANE_READ _read
#define ORVANE_LSEEK _lseek
#else
#include <unistd.h>
#define ORVANE_READ ::read
#define ORVANE_LSEEK ::lseek
#endif

namespace orvane {

// The buffer is left unfilled: only what read() writes is looked at, and pages never touched
// cost a short run nothing.
LineReader::LineReader(std::FILE* in, std::size_t maxLineBytes, std::size_t chunkBytes, std::size_t maxDroppedBytes)
    : in_(in),
      buffer_(std::make_unique_for_overwrite<char[]>(chunkBytes)),
      chunkBytes_(chunkBytes),
      maxLineBytes_(maxLineBytes),
      maxDroppedBytes_(maxDroppedBytes) {}

bool LineReader::Refill() {
    if (eof_) return false;
    // read() rather than fread(): on a terminal it returns each line as it is typed.
    pos_ = end_ = 0;
    for (;;) {
        auto got = ORVANE_READ(fileno(in_), buffer_.get(), static_cast<unsigned>(chunkBytes_));
        if (got > 0) {
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        eof_ = true;
        return false;
    }
}

LineReader::Result LineReader::Next(std::string& line) {
    line.clear();
    bool any = false;
    // A line may hold one byte more than the limit until its line feed shows whether that byte
    // is a carriage return to drop.
    const std::size_t room = maxLineBytes_ + 1;
    for (;;) {
        if (pos_ == end_ && !Refill()) break;
        any = true;
        const char* start = buffer_.get() + pos_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        std::size_t length = feed ? static_cast<std::size_t>(feed - start) : end_ - pos_;
        if (line.size() + length > room) {
            std::size_t seen = line.size();
            line.clear();
            return DropRestOfLine(seen);
        }
        line.append(start, length);
        if (feed) {
            pos_ += length + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
        pos_ = end_;
    }
    if (!any) return Result::End;
    if (line.size() > maxLineBytes_) {
        line.clear();
        return Result::TooLong;
    }
    return Result::Line;
}

LineReader::Result LineReader::DropRestOfLine(std::size_t seen) {
    for (;;) {
        if (seen > maxDroppedBytes_) {
            eof_ = true;
            pos_ = end_;
            return Result::NoLineFeed;
        }
        if (pos_ == end_ && !Refill()) return Result::TooLong;
        const char* start = buffer_.get() + pos_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        std::size_t length = feed ? static_cast<std::size_t>(feed - start) : end_ - pos_;
        seen += length;
        pos_ += length;
        if (feed) {
            ++pos_;
            if (seen <= maxDroppedBytes_) return Result::TooLong;
        }
    }
}

bool LineReader::LineWaiting() const {
    return eof_ || std::memchr(buffer_.get() + pos_, '\n', end_ - pos_) != nullptr;
}

void LineReader::ReturnUnread() {
    if (end_ > pos_) ORVANE_LSEEK(fileno(in_), -static_cast<long>(end_ - pos_), SEEK_CUR);  // fails on pipes: fine
    pos_ = end_;
}

}  // namespace orvane
