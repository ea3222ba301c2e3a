# Installing with GNUInstallDirs: beside the two programs (installed where
# they are built) the desktop entry, the icons of the hicolor theme, the
# AppStream metainfo, the MIME type of data files, man pages made by
# help2man from the programs' --help, and bash completion for padsmith-tool.
# CPack makes a Debian package of the same files.

set(PADSMITH_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(PADSMITH_RELEASE_DATE "2026-12-12" CACHE STRING "Date of this release, for the metainfo")
set(PADSMITH_SCREENSHOT_URL "https://padsmith.invalid/screenshots/main-window.png" CACHE STRING
    "Where the metainfo's screenshot is published (the build makes it as smoke-screenshot.png)")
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
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/padsmith.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/scalable/apps/padsmith.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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
# display. Leak checking is off for these runs of a sanitizer build.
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
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              sh ${PADSMITH_DESKTOP_DIR}/man-include.sh $<TARGET_FILE:${program}> ${include}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${HELP2MAN} --no-info --section=1 --name=${summary} --include=${include}
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program}
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND PADSMITH_MAN_PAGES ${page}.gz)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${PADSMITH_MAN_PAGES})
  install(FILES ${PADSMITH_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
set(CPACK_PACKAGE_DESCRIPTION "Padsmith keeps a list of kits and a library of sounds and \
MIDI songs, assigns them to the pads of a kit by drag and drop and generates the instrument's \
data file (.prcd). Data files can be imported again and their sounds and songs exported. \
padsmith-tool does the same from the command line.")
set(CPACK_GENERATOR DEB)
include(CPack)
