# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags (stack protector, fortified functions, format
# checks, read-only relocations, immediate binding) as dpkg-buildflags gives
# them, so the programs a package ships are built the way Debian builds its
# own. The optimisation and debug-information flags stay the build type's,
# and the file-prefix mapping is left out: tests find their data through
# __FILE__. Off for the sanitizer and fuzzing builds, whose checks would
# meet fortified copies of the functions they watch, and for Debug, where
# _FORTIFY_SOURCE needs an optimisation it does not get.
set(_padsmith_hardening_default ON)
if(PADSMITH_SANITIZE OR PADSMITH_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_padsmith_hardening_default OFF)
endif()
option(PADSMITH_DEB_HARDENING "Build with the hardening flags of dpkg-buildflags"
       ${_padsmith_hardening_default})

if(PADSMITH_DEB_HARDENING)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags not found: built without Debian's hardening flags")
  else()
    set(_padsmith_hardening_flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(_flags UNIX_COMMAND "${_flags}")
      list(FILTER _flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${_flags})
      else()
        add_compile_options(${_flags})
      endif()
      list(APPEND _padsmith_hardening_flags ${_flags})
    endforeach()
    message(STATUS "Hardening flags: ${_padsmith_hardening_flags}")
  endif()
endif()
