padsmith_add_test(tst_kitcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kitcore.cpp)
