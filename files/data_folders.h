#pragma once

// Where the front-ends find the unit table and keep the user's files, outside any working folder:
//
//   - the user's Orvane folder: $XDG_DATA_HOME/orvane, or ~/.local/share/orvane when
//     XDG_DATA_HOME is unset or not absolute (on Windows %APPDATA%\orvane);
//   - the installed data folder: share/orvane beside the bin/ folder the running program lies
//     in, so that an installed tree works wherever it was put (a DESTDIR install included); on
//     Windows the program's own folder, where its ZIP puts the table.
//
// Both programs read the first unit table of the working folder, the user's folder and the
// installed one (DefaultUnitTable); the window also works in the user's folder when asked.

#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// The user's Orvane folder, or an empty path when the environment names no home folder.
std::filesystem::path UserDataFolder();

// The running program's own file, or an empty path when it cannot be told.
std::filesystem::path ProgramPath();

// The installed data folder of the running program, or an empty path when the program cannot
// tell where it lies. The folder need not exist (a program run from its build folder).
std::filesystem::path InstalledDataFolder();

// The unit table to read: "unit.dat" of the working folder if anything of that name is there
// (readable or not, it is the user's choice); otherwise the first readable regular unit.dat in
// `folders`, in their order (empty paths are passed over); otherwise "unit.dat" again, so that
// the loader reports it as missing.
std::string FindUnitTable(const std::vector<std::filesystem::path>& folders);

// The unit table to read when none is named, in the one order both programs look: the working
// folder, the user's Orvane folder, the installed data folder.
std::string DefaultUnitTable();

// Creates `folder` and any missing parents, each private to the user. Throws
// std::runtime_error naming the folder that could not be made.
void MakePrivateFolder(const std::filesystem::path& folder);

// Makes `folder` ready to work in: creates it (and missing parents, private to the user) and,
// when it holds no unit.dat, copies `shippedTable` there. A unit.dat already present is never
// touched, and a copy is complete or absent. Nothing is copied when `shippedTable` is no
// readable file. Throws std::runtime_error naming the folder or file that failed.
void PrepareUserFolder(const std::filesystem::path& folder, const std::filesystem::path& shippedTable);

}  // namespace orvane
