# The card writer, set archives and the missing-file search.
padsmith_add_test(tst_cardwriter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cardwriter.cpp)
padsmith_add_test(tst_setarchive SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setarchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setfixture.h LIBS PkgConfig::LIBZIP)
padsmith_add_test(tst_missingfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_missingfiles.cpp)
