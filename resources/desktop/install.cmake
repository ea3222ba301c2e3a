# SPDX-License-Identifier: GPL-3.0-or-later
# Installing with GNUInstallDirs: beside the two programs (installed where
# they are built) the desktop entry, the icons of the hicolor theme (the
# program's and the data files'), the AppStream metainfo, the MIME type of
# data files, man pages made by help2man from the programs' --help, bash
# completion, and the README, handbook, copyright and changelog. CPack makes
# a Debian package of the same files.

set(PADSMITH_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(PADSMITH_RELEASE_DATE "2026-12-12" CACHE STRING "Date of this release, for the metainfo")
# The metainfo names a screenshot only where one is published: AppStream
# fetches it, and a validator fails on an address it cannot reach.
# (Older builds kept a placeholder address under another name.)
unset(PADSMITH_SCREENSHOT_URL CACHE)
set(PADSMITH_SCREENSHOT_ADDRESS "" CACHE STRING
    "Where the metainfo's screenshot (doc/screenshot.png) is published; empty: no screenshot")
set(PADSMITH_METAINFO_SCREENSHOTS "")
if(PADSMITH_SCREENSHOT_ADDRESS)
  string(CONCAT PADSMITH_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The kit list, the pad board and the sound library</caption>\n"
    "      <image>${PADSMITH_SCREENSHOT_ADDRESS}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()
set(PADSMITH_MAINTAINER "Padsmith maintainers <padsmith@maintainers.invalid>" CACHE STRING
    "Maintainer field of the Debian package")

# AppStream wants a reverse-DNS component id; the metainfo file is named after it.
set(PADSMITH_APPSTREAM_ID "org.padsmith.Padsmith" CACHE STRING "AppStream component id")
configure_file(${PADSMITH_DESKTOP_DIR}/padsmith.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${PADSMITH_APPSTREAM_ID}.metainfo.xml @ONLY)

install(FILES ${PADSMITH_DESKTOP_DIR}/padsmith.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${PADSMITH_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PADSMITH_DESKTOP_DIR}/padsmith-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME padsmith.xml)
install(FILES ${PADSMITH_DESKTOP_DIR}/padsmith-tool.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME padsmith-tool)
install(FILES ${PADSMITH_DESKTOP_DIR}/padsmith.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME padsmith)
set(PADSMITH_ICONS ${CMAKE_SOURCE_DIR}/resources/icons/hicolor)
foreach(size 16x16 32x32 48x48 64x64 128x128 256x256)
  install(FILES ${PADSMITH_ICONS}/${size}/apps/padsmith.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  install(FILES ${PADSMITH_ICONS}/${size}/mimetypes/application-x-padsmith-prcd.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/mimetypes)
endforeach()
install(FILES ${PADSMITH_ICONS}/scalable/apps/padsmith.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PADSMITH_ICONS}/scalable/mimetypes/application-x-padsmith-prcd.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# Stripping (cpack, cmake --install --strip) leaves the compilers' notes in
# .comment; Debian's tools take them out as well.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program padsmith padsmith-tool)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
    endforeach()
  endif()
")

# The documentation, where Debian keeps a package's: the README, the
# handbook, the copyright in Debian's machine-readable form and the changelog
# (compressed as Debian's tools do: gzip -9n, no name or time inside).
set(PADSMITH_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/padsmith)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9nc ${PADSMITH_DESKTOP_DIR}/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${PADSMITH_DESKTOP_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/doc/handbook.md
              ${PADSMITH_DESKTOP_DIR}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${PADSMITH_DOC_DIR})

# Installed straight onto the system (no DESTDIR, as a package build uses):
# refresh the caches through which desktops see the new MIME type, entry and
# icons, as a package's triggers would.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    find_program(UPDATE_MIME update-mime-database)
    find_program(UPDATE_DESKTOP update-desktop-database)
    find_program(UPDATE_ICONS gtk-update-icon-cache)
    if(UPDATE_MIME)
      execute_process(COMMAND ${UPDATE_MIME} "${share}/mime")
    endif()
    if(UPDATE_DESKTOP)
      execute_process(COMMAND ${UPDATE_DESKTOP} -q "${share}/applications")
    endif()
    if(UPDATE_ICONS)
      execute_process(COMMAND ${UPDATE_ICONS} -q -t -f "${share}/icons/hicolor")
    endif()
  endif()
]])

# Man pages from --help and --version, which both programs answer without a
# display. Leak checking is off for these runs of a sanitizer build. The
# pages name the documentation directory, which is known only when they are
# installed (/usr for the package, /usr/local by default, or --prefix): the
# build leaves @DOCDIR@ in them, the installation puts the directory in and
# compresses them.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(PADSMITH_MAN_PAGES)
  foreach(program padsmith padsmith-tool)
    if(program STREQUAL "padsmith")
      set(summary "editor for the content of an electronic percussion pad")
    else()
      set(summary "inspect, check, take apart and build percussion pad data files")
    endif()
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    # The tool's page carries the help of each command as well.
    set(include ${CMAKE_BINARY_DIR}/man/${program}.h2m)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              sh ${PADSMITH_DESKTOP_DIR}/man-include.sh $<TARGET_FILE:${program}> ${include}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${HELP2MAN} --no-info --section=1 --name=${summary} --include=${include}
              --output=${page} $<TARGET_FILE:${program}>
      DEPENDS ${program} ${PADSMITH_DESKTOP_DIR}/man-include.sh
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND PADSMITH_MAN_PAGES ${page})
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${PADSMITH_MAN_PAGES})
  # Staged under a name of this run's own: the package and a plain install
  # may be made at the same time from one build.
  install(CODE "
    string(RANDOM LENGTH 10 stage)
    set(stage \"${CMAKE_BINARY_DIR}/man/install-\${stage}\")
    file(MAKE_DIRECTORY \"\${stage}\")
    foreach(page ${PADSMITH_MAN_PAGES})
      get_filename_component(name \"\${page}\" NAME)
      file(READ \"\${page}\" text)
      string(REPLACE \"@DOCDIR@\" \"\${CMAKE_INSTALL_PREFIX}/${PADSMITH_DOC_DIR}\" text \"\${text}\")
      file(WRITE \"\${stage}/\${name}\" \"\${text}\")
      execute_process(COMMAND gzip -9nf \"\${stage}/\${name}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"gzip of \${name} failed\")
      endif()
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\"
           TYPE FILE FILES \"\${stage}/\${name}.gz\")
    endforeach()
    file(REMOVE_RECURSE \"\${stage}\")
  ")
else()
  message(WARNING "help2man not found: no man pages")
endif()

# The Debian package: cpack -G DEB. Library dependencies come from
# dpkg-shlibdeps; the converter and the media back end are listed.
set(CPACK_PACKAGE_NAME padsmith)
set(CPACK_PACKAGE_VENDOR "Padsmith")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the content of an electronic percussion pad")
set(CPACK_PACKAGE_CONTACT ${PADSMITH_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ffmpeg, libqt5multimedia5-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n")
# The description's lines are kept to Debian's 80 columns; a list item's
# leading blank makes it a verbatim line there.
file(READ ${PADSMITH_DESKTOP_DIR}/package-description.txt CPACK_PACKAGE_DESCRIPTION)
# Programs as Debian ships them: without symbols (install/strip does the same
# for a plain installation).
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
