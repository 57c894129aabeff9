#include "files/data_folders.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#ifndef ORVANE_DATA_FROM_BIN
#define ORVANE_DATA_FROM_BIN "../share/orvane"
#endif

namespace fs = std::filesystem;

namespace orvane {
namespace {

constexpr const char* TableName = "unit.dat";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsReadableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && std::ifstream(path, std::ios::binary).is_open();
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& error) {
    throw std::runtime_error(what + " " + path.string() + ": " + error.message());
}

std::string RandomSuffix() {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    std::string suffix;
    for (int i = 0; i < 10; ++i) suffix += "0123456789abcdefghijklmnopqrstuvwxyz"[digit(random)];
    return suffix;
}

// Copies `from` to `to` unless `to` exists, also when another copy of the program does the same
// at once: the copy is made under a temporary name and then linked to its name, which fails
// rather than replaces, so `to` is never a half-written file.
void CopyWithoutReplacing(const fs::path& from, const fs::path& to) {
    const fs::path temporary = to.parent_path() / ("." + to.filename().string() + "-" + RandomSuffix());
    std::error_code error;
    fs::copy_file(from, temporary, fs::copy_options::none, error);
    if (!error)
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    if (!error) {
        fs::create_hard_link(temporary, to, error);
        if (error && error != std::errc::file_exists) {
            // File systems without hard links: a plain copy, which still refuses an existing file.
            error.clear();
            fs::copy_file(temporary, to, fs::copy_options::none, error);
        }
        if (error == std::errc::file_exists) error.clear();  // another copy of the program was first
    }
    std::error_code ignored;  // a temporary left behind harms nothing; the outcome is what counts
    fs::remove(temporary, ignored);
    if (error) Fail("cannot copy the unit table to", to, error);
}

}  // namespace

fs::path ProgramPath() {
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length == buffer.size()) return {};
    buffer.resize(length);
    return fs::path(buffer);
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return {};
    std::error_code error;
    return fs::weakly_canonical(fs::path(buffer.c_str()), error);
#else
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
#endif
}

fs::path UserDataFolder() {
    const fs::path xdg = Env("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "orvane";
#ifdef _WIN32
    const fs::path appData = Env("APPDATA");
    if (appData.is_absolute()) return appData / "orvane";
#endif
    const fs::path home = Env("HOME");
    if (home.is_absolute()) return home / ".local" / "share" / "orvane";
    return {};
}

fs::path InstalledDataFolder() {
    const fs::path program = ProgramPath();
    if (program.empty()) return {};
    return (program.parent_path() / ORVANE_DATA_FROM_BIN).lexically_normal();
}

std::string FindUnitTable(const std::vector<fs::path>& folders) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(TableName, error))) return TableName;
    for (const fs::path& folder : folders) {
        if (!folder.empty() && IsReadableFile(folder / TableName)) return (folder / TableName).string();
    }
    return TableName;
}

std::string DefaultUnitTable() {
    return FindUnitTable({UserDataFolder(), InstalledDataFolder()});
}

// Folders made here hold the user's tables, transcripts and history, so only the user may enter
// them.
void MakePrivateFolder(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, error)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
        if (fs::create_directory(*p, error))
            fs::permissions(*p, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error) Fail("cannot create the folder", *p, error);
    }
    if (!fs::is_directory(folder, error))
        Fail("cannot use the folder", folder, std::make_error_code(std::errc::not_a_directory));
}

void PrepareUserFolder(const fs::path& folder, const fs::path& shippedTable) {
    if (folder.empty()) throw std::runtime_error("no home folder is set (HOME or XDG_DATA_HOME)");
    MakePrivateFolder(folder);
    const fs::path table = folder / TableName;
    std::error_code error;
    if (fs::exists(fs::symlink_status(table, error))) return;  // the user's own, whatever it is
    if (!IsReadableFile(shippedTable)) return;
    CopyWithoutReplacing(shippedTable, table);
}

}  // namespace orvane
