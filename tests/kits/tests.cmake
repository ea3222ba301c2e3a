# SPDX-License-Identifier: GPL-3.0-or-later
padsmith_add_test(tst_kitcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kitcore.cpp)
padsmith_add_test(tst_workspacefile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_workspacefile.cpp)
padsmith_add_test(tst_padedit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padedit.cpp)
padsmith_add_test(tst_workspace SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_workspace.cpp)

# The window tests reach the widget tree (ui_mainwindow.h comes with padsmith_gui).
foreach(t tst_kitlist tst_padboard tst_workspacewindow)
  padsmith_add_test(${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp GUI)
  add_dependencies(${t} padsmith_gui)
endforeach()

# Editing the board: pad menus, keys, pad drags, preview, files dropped from
# the desktop, capacity line (data files from the content tests' fixture).
padsmith_add_test(tst_padboardedit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padboardedit.cpp GUI
  LIBS content_testsupport)
add_dependencies(tst_padboardedit padsmith_gui)

# Undo and redo of every edit kind, through the window's slots and events.
padsmith_add_test(tst_undo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_undo.cpp GUI
  LIBS content_testsupport)
add_dependencies(tst_undo padsmith_gui)

# The same pad board drawn on a real X display (Xvfb), kept as a picture.
add_test(NAME padboard_xvfb
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/common/screenshot-xvfb.sh $<TARGET_FILE:tst_padboard>
          ${CMAKE_BINARY_DIR}/kits_padboard_xvfb.png PADBOARD_SCREENSHOT "pad board")
set_tests_properties(padboard_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "LC_ALL=C.UTF-8")
if(PADSMITH_SANITIZE)
  set_property(TEST padboard_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# A window that drags files the way a file manager does, for the XDND run of
# the board test on Xvfb; that run also keeps the board's picture
# (kits_padboard_edit_xvfb.png in the build folder).
add_executable(xdnd_source ${CMAKE_CURRENT_LIST_DIR}/xdnd_source.cpp)
target_link_libraries(xdnd_source PRIVATE Qt5::Widgets)
add_test(NAME padboardedit_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/padboardedit-xvfb.sh $<TARGET_FILE:tst_padboardedit>
          $<TARGET_FILE:xdnd_source> ${CMAKE_BINARY_DIR})
set_tests_properties(padboardedit_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "LC_ALL=C.UTF-8")
if(PADSMITH_SANITIZE)
  set_property(TEST padboardedit_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# Benchmark (built, not run as a test): edits of a full workspace in the window.
add_executable(bench_workspace_edit ${CMAKE_CURRENT_LIST_DIR}/bench_workspace_edit.cpp
  ${CMAKE_SOURCE_DIR}/tests/common/testenvironment.cpp ${PADSMITH_RESOURCE_SOURCES})
target_include_directories(bench_workspace_edit PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_workspace_edit PRIVATE padsmith_gui Qt5::Test)
# Play mode: keys, clicks and MIDI notes on the pads through the audition
# engine (no sound device needed), and its picture drawn on Xvfb
# (kits_play_mode.png in the build folder).
padsmith_add_test(tst_playmode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_playmode.cpp GUI)
add_dependencies(tst_playmode padsmith_gui)
add_test(NAME playmode_xvfb
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/common/screenshot-xvfb.sh $<TARGET_FILE:tst_playmode>
          ${CMAKE_BINARY_DIR}/kits_play_mode.png PLAYMODE_SCREENSHOT "play mode")
set_tests_properties(playmode_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "LC_ALL=C.UTF-8;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/playmode_xvfb")
if(PADSMITH_SANITIZE)
  set_property(TEST playmode_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# A second start with a data file hands it to the window already open.
padsmith_add_test(tst_secondstart SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_secondstart.cpp GUI)
add_dependencies(tst_secondstart padsmith)

# Benchmark (built, not run as a test): the window's start to its first
# paint, against a bare QMainWindow.
add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp ${PADSMITH_RESOURCE_SOURCES})
target_include_directories(bench_window PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_window PRIVATE padsmith_gui)
