#pragma once

#include <array>
#include <optional>

// What closing the window does to the stored hold mode and pair, whichever store keeps them: a
// run replaces them only when a pair of its table is installed; any other run leaves them as
// they were (the bounds and looks are saved all the same).
struct HeldState {
    const char* hold;
    const char* unit1;
    const char* unit2;
};
struct HeldPairCase {
    const char* name;
    const char* table;                // the run's unit table; none: no table can be read
    std::optional<HeldState> stored;  // before the run; none: nothing stored
    const char* command;              // typed in the run, if any
    std::optional<HeldState> saved;   // after the run; none: nothing stored
};

inline constexpr const char* LengthTable = "Length m 1\nLength ft 0.3048\n";
inline constexpr const char* VolumeTable = "Volume L 1\nVolume mL 0.001\n";

inline constexpr std::array<HeldPairCase, 6> HeldPairCases{{
    {"no table", nullptr, HeldState{"1", "ft", "m"}, nullptr, HeldState{"1", "ft", "m"}},
    {"no table, nothing stored", nullptr, std::nullopt, nullptr, std::nullopt},
    {"another table", VolumeTable, HeldState{"1", "ft", "m"}, "1 L mL", HeldState{"1", "ft", "m"}},
    {"another table, a pair held there", VolumeTable, HeldState{"1", "ft", "m"}, "hold L mL",
     HeldState{"1", "L", "mL"}},
    {"the stored pair, hold toggled", LengthTable, HeldState{"0", "ft", "m"}, "hold", HeldState{"1", "ft", "m"}},
    {"a unit named TBD", "Length TBD 1\nLength m 1\n", HeldState{"1", "ft", "m"}, "hold TBD m",
     HeldState{"1", "TBD", "m"}},
}};
