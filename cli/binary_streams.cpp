/*
 * Switches the three C standard streams to untranslated bytes on Windows and does nothing on other
 * platforms.
 */
#include "cli/binary_streams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>
#endif

namespace orvane {

void UseBinaryStandardStreams() {
#ifdef _WIN32
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
#endif
}

}  // namespace orvane
