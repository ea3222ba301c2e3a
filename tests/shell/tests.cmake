# SPDX-License-Identifier: GPL-3.0-or-later
# The application shell: form, start-up state, translations, and a start of
# the real program on a virtual X display.
padsmith_add_test(tst_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp GUI)

padsmith_add_test(tst_translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp)
# lupdate collects the texts of the code at test time.
target_compile_definitions(tst_translations PRIVATE PADSMITH_LUPDATE="$<TARGET_FILE:Qt5::lupdate>")

add_test(NAME smoke_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke-xvfb.sh $<TARGET_FILE:padsmith> ${CMAKE_BINARY_DIR})
set_tests_properties(smoke_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
if(PADSMITH_SANITIZE)
  set_property(TEST smoke_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# A converter error through the window with the real ffmpeg, and a screenshot
# of its message box with the details shown.
padsmith_add_test(tst_errordetails SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_errordetails.cpp GUI)
add_dependencies(tst_errordetails padsmith)

# Temporary folders of gone runs are cleared at start.
padsmith_add_test(tst_tempfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tempfiles.cpp)

# Without a mouse: the Tab chain, names and descriptions for screen readers
# (the accessibility tree), the trees' rows, the pads' names, arrow keys.
padsmith_add_test(tst_keyboard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_keyboard.cpp GUI)

# Contrast under light, dark and high-contrast palettes, the minimum size at
# 100 % and (the second run) 150 %, and an 18 pt font; pictures in a11y-pictures/.
padsmith_add_test(tst_readability SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_readability.cpp GUI)
add_test(NAME tst_readability_scale150 COMMAND tst_readability fitsTheScreenAtThisScale)
set_tests_properties(tst_readability_scale150 PROPERTIES TIMEOUT 600
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.5;LC_ALL=C.UTF-8;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/tst_readability_scale150")
if(PADSMITH_SANITIZE)
  set_property(TEST tst_readability_scale150 APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# The "☰" menu: recent data files, data folder, handbook, shortcuts, About, Quit.
padsmith_add_test(tst_appmenu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appmenu.cpp GUI LIBS content_testsupport)

# What a screen reader meets, through AT-SPI on a private session bus with
# its own accessibility bus and registry: names, the trees' rows, the pads,
# the player, and the Tab chain from real key presses.
add_test(NAME atspi_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/atspi-xvfb.sh $<TARGET_FILE:padsmith> $<TARGET_FILE:padsmith-tool> ${CMAKE_BINARY_DIR})
set_tests_properties(atspi_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
if(PADSMITH_SANITIZE)
  set_property(TEST atspi_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()
