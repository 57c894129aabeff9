#include "engine/transcript_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/errors.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string CannotCreate(const std::string& path, int error) {
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
}

bool MayWrite(const fs::path& path) {
#ifdef _WIN32
    return _access(path.string().c_str(), 2) == 0;
#else
    return access(path.c_str(), W_OK) == 0;
#endif
}

// The file the text must end up in: the target of a symbolic link rather than the link, so that
// saving through a link keeps it.
fs::path Destination(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        fs::path target = fs::weakly_canonical(path, error);
        if (!error) return target;
    }
    return fs::path(path);
}

// Creates a new temporary file beside `destination` (so that the rename stays on one file
// system), never reusing a name that exists.
std::FILE* CreateTemporary(const fs::path& destination, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = destination;
        temporary += ".orvane-save-" + std::to_string(attempt) + ".tmp";
        if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx")) return file;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// Writes every line followed by CR LF; returns 0 or the error number of the failure.
int WriteLines(std::FILE* file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fwrite("\r\n", 1, 2, file) != 2)
            return errno ? errno : EIO;
    if (std::fflush(file) != 0) return errno ? errno : EIO;
    return 0;
}

}  // namespace

void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines) {
    if (path.empty() || path.find('\0') != std::string::npos) throw SaveError(CannotCreate(path, EINVAL));
    fs::path destination = Destination(path);
    std::error_code ec;
    if (fs::is_directory(destination, ec)) throw SaveError(CannotCreate(path, EISDIR));
    if (fs::exists(destination, ec) && !MayWrite(destination)) throw SaveError(CannotCreate(path, EACCES));

    fs::path temporary;
    errno = 0;
    std::FILE* file = CreateTemporary(destination, temporary);
    if (!file) throw SaveError(CannotCreate(path, errno ? errno : EEXIST));
    errno = 0;
    int error = WriteLines(file, lines);
    if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
    if (error == 0) {
        fs::rename(temporary, destination, ec);
        if (!ec) return;
        error = ec.value();
    }
    fs::remove(temporary, ec);
    throw SaveError(CannotCreate(path, error));
}

}  // namespace orvane
