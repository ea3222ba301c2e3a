# SPDX-License-Identifier: GPL-3.0-or-later
padsmith_add_test(tst_datafilewriter
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datafilewriter.cpp ${CMAKE_CURRENT_LIST_DIR}/datafilefixtures.h)
padsmith_add_test(tst_datafilereader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datafilereader.cpp ${CMAKE_CURRENT_LIST_DIR}/datafilefixtures.h)

# Speed of generation plus checksum against a plain copy: built, not a test.
add_executable(bench_datafile ${CMAKE_CURRENT_LIST_DIR}/bench_datafile.cpp)
target_link_libraries(bench_datafile PRIVATE padsmith_core)
