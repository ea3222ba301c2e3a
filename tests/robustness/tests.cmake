# SPDX-License-Identifier: GPL-3.0-or-later
# Damaged input and faults while writing: every reader and writer of outside
# files keeps the program and the user's files whole.
set(ROBUSTNESS_DIR ${CMAKE_CURRENT_LIST_DIR})

padsmith_add_test(tst_damageddatafile
  SOURCES ${ROBUSTNESS_DIR}/tst_damageddatafile.cpp ${ROBUSTNESS_DIR}/importprobe.cpp)

if(EXISTS ${CMAKE_SOURCE_DIR}/media/singletrackmidi.h)
  padsmith_add_test(tst_damagedmidi SOURCES ${ROBUSTNESS_DIR}/tst_damagedmidi.cpp)
endif()

padsmith_add_test(tst_writefaults
  SOURCES ${ROBUSTNESS_DIR}/tst_writefaults.cpp ${ROBUSTNESS_DIR}/faults.cpp
  LIBS content_testsupport)

padsmith_add_test(tst_converterfaults
  SOURCES ${ROBUSTNESS_DIR}/tst_converterfaults.cpp
  LIBS content_testsupport)

padsmith_add_test(tst_untrustednames SOURCES ${ROBUSTNESS_DIR}/tst_untrustednames.cpp)

# Entries whose data lies outside its place, through every reader of data
# files: the window's import and library, generation, and the tool.
padsmith_add_test(tst_damagedentries GUI
  SOURCES ${ROBUSTNESS_DIR}/tst_damagedentries.cpp
  LIBS content_testsupport)
add_dependencies(tst_damagedentries padsmith-tool)

# The one-window lock when it cannot be made or a stale one cannot be removed.
padsmith_add_test(tst_lockproblems
  SOURCES ${ROBUSTNESS_DIR}/tst_lockproblems.cpp ${ROBUSTNESS_DIR}/faults.cpp)

# The program started on a data folder whose user files are FIFOs.
padsmith_add_test(tst_specialfilesatstart SOURCES ${ROBUSTNESS_DIR}/tst_specialfilesatstart.cpp)
add_dependencies(tst_specialfilesatstart padsmith)
