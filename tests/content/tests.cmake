# Fixtures shared by the content tests: data files written byte by byte, a
# workspace of records for the content code, media made at test time.
add_library(content_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/prcdfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/prcdfixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contentworkspace.h
  ${CMAKE_CURRENT_LIST_DIR}/contentworkspace.cpp
)
target_include_directories(content_testsupport PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(content_testsupport PUBLIC padsmith_core)

padsmith_add_test(tst_content_collect
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_collect.cpp
  LIBS content_testsupport)

padsmith_add_test(tst_content_generate
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_generate.cpp
  LIBS content_testsupport)

padsmith_add_test(tst_content_export
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_export.cpp
  LIBS content_testsupport)

padsmith_add_test(tst_content_import
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_import.cpp
  LIBS content_testsupport)
