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

# The installer: an MSI made by wixl (Debian's msitools) from packaging/windows/orvane.wxs, with
# Orvane.exe once the build has it. `cmake --build <build folder> --target msi` makes it; the
# programs go in stripped, from a folder of their own where wixl finds every file by its name.
find_program(ORVANE_WIXL wixl)
find_program(ORVANE_MSIBUILD msibuild)
if(ORVANE_WIXL AND ORVANE_MSIBUILD)
  set(ORVANE_MSI ${CMAKE_BINARY_DIR}/Orvane-${PROJECT_VERSION}-x64.msi)
  set(msi_files ${CMAKE_BINARY_DIR}/msi-files)
  set(msi_wxs ${PROJECT_SOURCE_DIR}/packaging/windows/orvane.wxs)
  set(msi_programs orvane-cli)
  set(msi_defines -D Version=${PROJECT_VERSION})
  if(TARGET Orvane)
    list(APPEND msi_programs Orvane)
    list(APPEND msi_defines -D Window=1)
  endif()
  set(msi_data ${PROJECT_SOURCE_DIR}/data/unit.dat ${PROJECT_SOURCE_DIR}/data/Orvane.hlp
      ${PROJECT_SOURCE_DIR}/docs/units.md)
  # The dialogs a user sees when the installer is started by a double-click: an install
  # confirmation (or, once installed, a confirmation of the removal), the progress, and the end
  # (done, cancelled or failed), with the installer's error messages. wixl builds no dialogs (it
  # knows no UI, Dialog or Control element), so their tables stand in packaging/windows/ui as
  # text (.idt) that msibuild imports, and sequence.sql shows them in the user interface's
  # sequence. msiexec /qn shows none of them.
  file(GLOB msi_ui_tables ${PROJECT_SOURCE_DIR}/packaging/windows/ui/*.idt)
  set(msi_ui_sequence ${PROJECT_SOURCE_DIR}/packaging/windows/ui/sequence.sql)
  file(STRINGS ${msi_ui_sequence} msi_ui_rows)
  set(msi_ui)
  foreach(table IN LISTS msi_ui_tables)
    list(APPEND msi_ui -i ${table})
  endforeach()
  foreach(row IN LISTS msi_ui_rows)
    list(APPEND msi_ui -q ${row})
  endforeach()
  set(copy_programs)
  foreach(program IN LISTS msi_programs)
    list(APPEND copy_programs COMMAND ${CMAKE_STRIP} -o ${msi_files}/$<TARGET_FILE_NAME:${program}>
         $<TARGET_FILE:${program}>)
  endforeach()
  # The user's folder outlives an uninstall: wixl has no Permanent attribute, so the component
  # that creates it is marked permanent (msidbComponentAttributesPermanent) in the finished file.
  add_custom_command(OUTPUT ${ORVANE_MSI}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${msi_files}
    COMMAND ${CMAKE_COMMAND} -E copy ${msi_data} ${msi_files}
    ${copy_programs}
    COMMAND ${CMAKE_COMMAND} -E chdir ${msi_files} ${ORVANE_WIXL} -a x64 ${msi_defines} -o ${ORVANE_MSI}.new ${msi_wxs}
    COMMAND ${ORVANE_MSIBUILD} ${ORVANE_MSI}.new -q "UPDATE Component SET Attributes = 16 WHERE Component = 'UserFolder'"
    COMMAND ${ORVANE_MSIBUILD} ${ORVANE_MSI}.new ${msi_ui}
    COMMAND ${CMAKE_COMMAND} -E rename ${ORVANE_MSI}.new ${ORVANE_MSI}
    DEPENDS ${msi_programs} ${msi_data} ${msi_wxs} ${msi_ui_tables} ${msi_ui_sequence}
    COMMENT "Making the installer ${ORVANE_MSI}"
    VERBATIM)
  add_custom_target(msi ALL DEPENDS ${ORVANE_MSI})

  # Installs, runs and uninstalls it under Wine (tests/package/msi_test.sh).
  if(TARGET Orvane)
    set(msi_window window)
  else()
    set(msi_window no-window)
  endif()
  add_test(NAME package.msi COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/msi_test.sh ${ORVANE_MSI}
                                    ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/msi-test ${msi_window})
  set_tests_properties(package.msi PROPERTIES LABELS "package;wine" TIMEOUT 600)
endif()
