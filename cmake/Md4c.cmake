# md4c, which reads the help's Markdown for both windows. A native build links Debian's
# libmd4c-dev. Debian has no md4c for MinGW, so a cross build compiles md4c's own sources, those
# of Debian's source package that libmd4c-dev is built from, which scripts/install-deps.sh --wine
# unpacks into /usr/src/md4c; the same version reads the help on both systems.
if(CMAKE_CROSSCOMPILING)
  set(ORVANE_MD4C_SOURCE_DIR /usr/src/md4c CACHE PATH "md4c's sources, for a cross build")
  if(NOT EXISTS ${ORVANE_MD4C_SOURCE_DIR}/src/md4c.c)
    message(FATAL_ERROR "No md4c sources in ${ORVANE_MD4C_SOURCE_DIR}: scripts/install-deps.sh --wine unpacks them")
  endif()
  enable_language(C)
  add_library(orvane_md4c STATIC ${ORVANE_MD4C_SOURCE_DIR}/src/md4c.c)
  target_include_directories(orvane_md4c SYSTEM PUBLIC ${ORVANE_MD4C_SOURCE_DIR}/src)
  set_target_properties(orvane_md4c PROPERTIES C_STANDARD 99)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MD4C REQUIRED IMPORTED_TARGET md4c)
  add_library(orvane_md4c INTERFACE)
  target_link_libraries(orvane_md4c INTERFACE PkgConfig::MD4C)
endif()
