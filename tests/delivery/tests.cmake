# SPDX-License-Identifier: GPL-3.0-or-later
# The card writer, set archives and the missing-file search.
padsmith_add_test(tst_cardwriter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cardwriter.cpp)
padsmith_add_test(tst_setarchive SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setarchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setfixture.h LIBS PkgConfig::LIBZIP)
padsmith_add_test(tst_missingfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_missingfiles.cpp)

# Built, not run as a test: the content search of 1,000 files, size-filtered
# against hashing every file.
add_executable(bench_missingfiles ${CMAKE_CURRENT_LIST_DIR}/bench_missingfiles.cpp)
target_link_libraries(bench_missingfiles PRIVATE padsmith_core)

# The window's card dialog, set import and missing-file relink.
padsmith_add_test(tst_deliverywindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_deliverywindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setfixture.h GUI)
add_dependencies(tst_deliverywindow padsmith_gui)
