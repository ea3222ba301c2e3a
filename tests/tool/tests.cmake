# SPDX-License-Identifier: GPL-3.0-or-later
# The tool's tests run the built padsmith-tool as a process.
padsmith_add_test(tst_tool SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_tool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolprocess.h
  ${CMAKE_CURRENT_LIST_DIR}/toolmediafixture.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.cpp)
add_dependencies(tst_tool padsmith-tool)

# The tool against the window: the same kits generated through MainWindow.
padsmith_add_test(tst_toolwindow GUI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_toolwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolprocess.h
  ${CMAKE_CURRENT_LIST_DIR}/toolmediafixture.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.cpp)
add_dependencies(tst_toolwindow padsmith-tool)

# The tool under faults: hostile names, MIDI text, a killed run, a file-size limit.
padsmith_add_test(tst_toolfaults SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_toolfaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolprocess.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/toolprcdfixture.cpp)
add_dependencies(tst_toolfaults padsmith-tool)

# The card, set and missing-file commands; a real tmpfs card where the test may mount one.
padsmith_add_test(tst_tooldelivery SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tst_tooldelivery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolprocess.h)
add_dependencies(tst_tooldelivery padsmith-tool)
