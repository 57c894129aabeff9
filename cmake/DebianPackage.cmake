# The Debian package, made by `cpack -G DEB` in the build folder: orvane_<version>_<arch>.deb,
# installing under /usr. Its library dependencies are found by dpkg-shlibdeps from the programs
# themselves, not written by hand; only the Japanese font is named here, and the library that
# orvane-cli opens as it runs is looked up as dpkg-shlibdeps would. Included before CPack from the top-level CMakeLists.txt.
if(NOT UNIX OR APPLE)
  return()
endif()

# The version the program shows, taken from where the program takes it.
file(STRINGS ${PROJECT_SOURCE_DIR}/engine/messages.h version_line REGEX "VersionNumber = \"")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" version_text "${version_line}")
if(NOT version_text MATCHES "^[0-9][0-9A-Za-z.+~]*$")
  message(FATAL_ERROR "No version text found in engine/messages.h for the Debian package")
endif()

list(APPEND CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME orvane)
set(CPACK_DEBIAN_PACKAGE_VERSION ${version_text})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's error texts are Japanese, and so is the dialogs' own font name: without a font that
# draws Japanese, an error box shows empty squares in place of what went wrong. The program
# cannot tell its user why a command failed without one, so the package depends on it rather than
# recommending it (recommends are left out by many installs, the minimal ones that lack such a
# font most of all). Any of these does; the window falls back on each by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-vlgothic | fonts-noto-cjk")

# orvane-cli opens libedit by its soname when it edits a terminal, rather than linking it
# (cli/CMakeLists.txt), so dpkg-shlibdeps does not see it. The package depends on the package
# that holds the library, with the version its shlibs file asks for.
if(ORVANE_LIBEDIT_SONAME)
  get_filename_component(libedit_folder ${ORVANE_LIBEDIT_FILE} DIRECTORY)
  execute_process(COMMAND dpkg-query -S ${libedit_folder}/${ORVANE_LIBEDIT_SONAME}
                  OUTPUT_VARIABLE libedit_owner RESULT_VARIABLE status ERROR_QUIET)
  string(REGEX MATCH "^[^:, ]+:[^:, ]+" libedit_owner "${libedit_owner}")  # package:architecture
  if(status EQUAL 0 AND libedit_owner)
    execute_process(COMMAND dpkg-query --control-show ${libedit_owner} shlibs OUTPUT_VARIABLE shlibs ERROR_QUIET)
  endif()
  string(REGEX MATCH "^(.*)\\.so\\.(.*)$" matched ${ORVANE_LIBEDIT_SONAME})
  string(REGEX MATCH "(^|\n)${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ([^\n]+)" matched "${shlibs}")
  if(NOT matched)
    message(FATAL_ERROR "No package found that holds ${ORVANE_LIBEDIT_SONAME}, for the Debian package's dependencies")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_2}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Bremwald <orvane@bremwald.example>")
# The synopsis line comes from the summary; Debian's style wants it without an article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter that works like a small command console")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvane converts values between units by command lines: type 10 km to m and
press Enter, and the answer is added to a transcript. Hold mode converts bare
values with a pair of units kept in use; the categories and units of the table
can be listed, and the transcript saved as a text file.
.
The package holds the window program, orvane, and orvane-cli, which runs the
same engine on standard input and output for scripts and terminals, with the
shipped table of 540 units in 40 categories.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
