# The Windows artifact: a ZIP of orvane-cli.exe, the shipped unit table and a README for
# Windows users. `cmake --build <build folder> --target package` makes it.
install(TARGETS orvane-cli RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/unit.dat ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME orvane-cli)
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
