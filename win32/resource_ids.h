#pragma once

// Numbers of the program's resources, shared by orvane.rc and the code.

#define ORVANE_ICON_ID 1

#ifdef __cplusplus
namespace orvane::win32::resource {
inline constexpr int ProgramIcon = ORVANE_ICON_ID;
}
#endif
