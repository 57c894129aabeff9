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

bool LineReader::Refill() {
    if (eof_) return false;
    // read() rather than fread(): on a terminal it returns each line as it is typed.
    pos_ = end_ = 0;
    for (;;) {
        auto got = ORVANE_READ(fileno(in_), buffer_.data(), static_cast<unsigned>(buffer_.size()));
        if (got > 0) {
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        eof_ = true;
        return false;
    }
}

bool LineReader::Next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !Refill()) break;
        any = true;
        const char* start = buffer_.data() + pos_;
        const void* feed = std::memchr(start, '\n', end_ - pos_);
        if (feed) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
            line.append(start, length);
            pos_ += length + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.append(start, end_ - pos_);
        pos_ = end_;
    }
    return any;
}

void LineReader::ReturnUnread() {
    if (end_ > pos_) ORVANE_LSEEK(fileno(in_), -static_cast<long>(end_ - pos_), SEEK_CUR);  // fails on pipes: fine
    pos_ = end_;
}

}  // namespace orvane
