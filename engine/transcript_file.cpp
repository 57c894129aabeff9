#include "engine/transcript_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/errors.h"

namespace orvane {
namespace {

std::string CannotCreate(const std::string& path, int error) {
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
}

// A temporary name in the same folder, so that the rename stays on one file system.
std::string TemporaryNameFor(const std::string& path) {
    return path + ".orvane-save.tmp";
}

}  // namespace

void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(fs::path(path), ec)) throw SaveError(CannotCreate(path, EISDIR));

    std::string temporary = TemporaryNameFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw SaveError(CannotCreate(path, errno));
    bool written = true;
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fwrite("\r\n", 1, 2, file) != 2) {
            written = false;
            break;
        }
    }
    int error = errno;
    if (std::fflush(file) != 0) {
        written = false;
        error = errno;
    }
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::remove(temporary.c_str());
        throw SaveError(CannotCreate(path, error));
    }
    fs::rename(fs::path(temporary), fs::path(path), ec);
    if (ec) {
        std::remove(temporary.c_str());
        throw SaveError(CannotCreate(path, ec.value()));
    }
}

}  // namespace orvane
