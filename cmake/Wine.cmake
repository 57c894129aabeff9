# A Windows build made on Linux runs its tests under Wine. Every test program goes through one
# launcher with its own Wine prefix inside the build folder, so that a run never touches the
# user's ~/.wine and always starts from the same state.
set(ORVANE_WINE_LOADER /usr/lib/wine/wine64 CACHE FILEPATH "The 64-bit Wine loader that runs the tests")
set(ORVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(ORVANE_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)

# The loader itself, not the `wine` wrapper, which writes a note to standard error.
file(CONFIGURE OUTPUT ${ORVANE_WINE_RUN} @ONLY CONTENT [[#!/bin/sh
# Runs a Windows program of this build under Wine, with this build's prefix and no debug output.
export WINEPREFIX='@ORVANE_WINE_PREFIX@'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
exec '@ORVANE_WINE_LOADER@' "$@"
]])
file(CHMOD ${ORVANE_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WINE_RUN})
set(ORVANE_CROSS_TEST_LABEL wine)
