#pragma once

// Every fixed text that the engine prints, in one place. The texts are the program's own and
// are compared byte for byte by users' scripts: change none of them lightly.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::text {

inline constexpr std::string_view VersionNumber = "1.7a";
inline std::string VersionLine() {
    return std::string("Orvane ver ") + std::string(VersionNumber);
}

// What --version prints for `program`, line feed included.
inline std::string ProgramVersion(std::string_view program) {
    return std::string(program) + " (Orvane) " + std::string(VersionNumber) + "\n";
}
// The programs' options that are wrong, for a usage error.
inline std::string UnknownOption(std::string_view option) {
    return "unknown option [" + std::string(option) + "]";
}
inline std::string MissingArgument(std::string_view option) {
    return "option [" + std::string(option) + "] needs an argument";
}

inline constexpr std::string_view CursorMark = "_";
inline constexpr std::string_view ExitLine = "exit_";
// The name shown for each unit while no complete pair is in use.
inline constexpr std::string_view NoUnit = "TBD";
// Stands between the two units of a pair, in the status bar and in the hold line.
inline constexpr std::string_view PairSeparator = ">>";
// Between the names of a listing.
inline constexpr std::string_view ListSeparator = ", ";

// Start-up banner, after the version line.
inline constexpr std::string_view BannerLines[] = {
    " ", "## command format ##", "[value]_[unit1]_(to_)[unit2]", "[command](_option)", "-----------------------------",
    " ",
};

inline constexpr std::string_view UnitFileOpenError = "unit.dat file open error.";
inline constexpr std::string_view UnitFileCheckHint = "exit application and check unit.dat file.";
// A record of the unit file that is not taken into the table. The text names "unit.dat"
// whatever file the table was read from.
inline std::string RecordSkipped(std::size_t line, std::string_view tokens) {
    return "unit.dat line " + std::to_string(line) + ": [" + std::string(tokens) + "] is skipped.";
}
// A record too long to show whole: its first bytes, and where they were cut.
inline std::string LongRecordSkipped(std::size_t line, std::string_view start, std::size_t bytes) {
    return "unit.dat line " + std::to_string(line) + ": [" + std::string(start) + "...] is skipped (cut after " +
           std::to_string(start.size()) + " of " + std::to_string(bytes) + " bytes).";
}
inline std::string MoreRecordsSkipped(std::size_t count) {
    return "unit.dat: " + std::to_string(count) + " more records are skipped.";
}

inline constexpr std::string_view HoldModeIsOff = "Hold mode is off.";
inline constexpr std::string_view HoldModeNotChanged = "Hold mode is not changed.";
inline constexpr std::string_view HoldUnitNotDefined = "Hold unit is not defined.";
inline constexpr std::string_view HoldOff = "Hold OFF";
inline constexpr std::string_view CategoryListTitle = "## Unit Categorie ##";
inline constexpr std::string_view SaveCompleted = "save completed.";

inline std::string CommandNotDefined(std::string_view word) {
    return "Command [" + std::string(word) + "] is not defined.";
}
inline std::string NotANumber(std::string_view word) {
    return "value [" + std::string(word) + "] is not a number.";
}
inline std::string Unit1Unknown(std::string_view word) {
    return "unit1 [" + std::string(word) + "] is unknown.";
}
inline std::string Unit2Unknown(std::string_view word) {
    return "unit2 [" + std::string(word) + "] is unknown.";
}
inline std::string Unit1Is(std::string_view word, std::string_view category) {
    return "unit1 [" + std::string(word) + "] is " + std::string(category);
}
inline std::string Unit2Is(std::string_view word, std::string_view category) {
    return "unit2 [" + std::string(word) + "] is " + std::string(category);
}
inline std::string HoldOn(std::string_view from, std::string_view to) {
    return "Hold ON : " + std::string(from) + " " + std::string(PairSeparator) + " " + std::string(to);
}
// "10.0000 km = 10000.0000 m": the value and the result come formatted.
inline std::string Conversion(std::string_view value, std::string_view from, std::string_view result,
                              std::string_view to) {
    std::string line;
    line.reserve(value.size() + from.size() + result.size() + to.size() + 5);
    line.append(value).append(" ").append(from).append(" = ").append(result).append(" ").append(to);
    return line;
}
inline std::string CategoryNotDefined(std::string_view category) {
    return "Categorie [" + std::string(category) + "] is not defined.";
}
inline std::string CategoryTitle(std::string_view category) {
    return "## " + std::string(category) + " ##";
}
inline std::string NoUnitMatches(std::string_view text) {
    return "no unit matches [" + std::string(text) + "].";
}
inline constexpr std::string_view FindNeedsText = "find needs a text, as in: find gal";

// A transcript file that cannot be written: its name and the system's reason.
inline std::string CannotCreateFile(std::string_view path, std::string_view reason) {
    return "Cannot create file \"" + std::string(path) + "\". " + std::string(reason);
}

// Messages of the floating-point errors, as the original platform worded them.
inline constexpr std::string_view NotAFloatFormat = "'%s' は浮動小数点数ではありません";
inline constexpr std::string_view DivisionByZero = "0 による浮動小数点数除算";
inline constexpr std::string_view InvalidOperation = "不正な浮動小数点数演算命令";
inline constexpr std::string_view Overflow = "浮動小数点数のオーバーフロー";

}  // namespace orvane::text
