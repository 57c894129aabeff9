#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace orvane {

// Reads lines from a stream in large chunks. A line feed ends a line; a carriage return right
// before it is dropped too. A last line without a line feed still counts. Bytes pass unchanged.
class LineReader {
public:
    explicit LineReader(std::FILE* in) : in_(in), buffer_(1 << 16) {}

    // The next line, or false at the end of the input.
    bool Next(std::string& line);
    // Gives the bytes read ahead but not returned as lines back to the stream, where it can
    // seek, so that whatever reads the stream next finds them.
    void ReturnUnread();

private:
    bool Refill();

    std::FILE* in_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
};

}  // namespace orvane
