#pragma once

namespace orvane {

// Puts standard input, output and error in binary mode where the C library has a text mode
// (Windows: a line feed written becomes CR LF, and a Ctrl-Z byte read ends the input), so that
// orvane-cli reads and writes the same bytes on every platform.
void UseBinaryStandardStreams();

}  // namespace orvane
