# SPDX-License-Identifier: GPL-3.0-or-later
# Images and translations, compiled into every executable (the program and
# the tests) under ":/new/prefix1/": images as "res/<name>.png", the compiled
# translations as "en.qm" and "cn.qm" (also as "padsmith_en.qm" and
# "padsmith_zh.qm", the names a locale list looks for), and the application
# icon as ":/icons/padsmith-SIZE.png" for the window.
#
# The resource objects are linked into each executable directly, not through
# a static library, so their static initialisers always register them.

qt5_add_resources(PADSMITH_IMAGE_RCC ${CMAKE_SOURCE_DIR}/resources/resources.qrc)

# lrelease at build time; the .ts files are refreshed by scripts/update-translations.sh.
set(PADSMITH_TS_FILES
  ${CMAKE_SOURCE_DIR}/resources/en.ts
  ${CMAKE_SOURCE_DIR}/resources/cn.ts)
set_source_files_properties(${PADSMITH_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
qt5_add_translation(PADSMITH_QM_FILES ${PADSMITH_TS_FILES})

configure_file(${CMAKE_SOURCE_DIR}/resources/translations.qrc.in
               ${CMAKE_BINARY_DIR}/translations/translations.qrc COPYONLY)
set(PADSMITH_TRANSLATIONS_RCC ${CMAKE_BINARY_DIR}/translations/qrc_translations.cpp)
add_custom_command(OUTPUT ${PADSMITH_TRANSLATIONS_RCC}
  COMMAND Qt5::rcc --name translations -o ${PADSMITH_TRANSLATIONS_RCC}
          ${CMAKE_BINARY_DIR}/translations/translations.qrc
  DEPENDS ${CMAKE_BINARY_DIR}/translations/translations.qrc ${PADSMITH_QM_FILES}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/translations
  COMMENT "Embedding the compiled translations"
  VERBATIM)

add_library(padsmith_resources OBJECT ${PADSMITH_IMAGE_RCC} ${PADSMITH_TRANSLATIONS_RCC})
set_target_properties(padsmith_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_link_libraries(padsmith_resources PRIVATE Qt5::Core)

set(PADSMITH_RESOURCE_SOURCES $<TARGET_OBJECTS:padsmith_resources>)
