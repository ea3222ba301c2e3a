# SPDX-License-Identifier: GPL-3.0-or-later
# Fixtures shared by the content tests: data files written byte by byte, a
# workspace of records for the content code, media made at test time.
add_library(content_testsupport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/prcdfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/prcdfixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contentworkspace.h
  ${CMAKE_CURRENT_LIST_DIR}/contentworkspace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mediafixture.h
  ${CMAKE_CURRENT_LIST_DIR}/mediafixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readback.h
  ${CMAKE_CURRENT_LIST_DIR}/readback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/benchsounds.h
  ${CMAKE_CURRENT_LIST_DIR}/benchsounds.cpp
)
target_include_directories(content_testsupport PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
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

# The content tests convert with the real ffmpeg beside the test program.
find_program(CONTENT_TEST_FFMPEG ffmpeg)
if(CONTENT_TEST_FFMPEG)
  add_custom_command(TARGET content_testsupport POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CONTENT_TEST_FFMPEG}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ffmpeg)
endif()

# Benchmark: built, not run by ctest.
add_executable(bench_content_generate ${CMAKE_CURRENT_LIST_DIR}/bench_content_generate.cpp)
target_link_libraries(bench_content_generate PRIVATE content_testsupport)

# Built, not run as a test: the window's longest stall while dropped sounds
# are converted in the background.
add_executable(bench_conversion_stall ${CMAKE_CURRENT_LIST_DIR}/bench_conversion_stall.cpp ${PADSMITH_RESOURCE_SOURCES})
target_include_directories(bench_conversion_stall PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_conversion_stall PRIVATE padsmith_gui content_testsupport)

# End to end through the window's slots (real converter, abc2midi songs).
padsmith_add_test(tst_content_window
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_window.cpp
  GUI LIBS content_testsupport)
add_dependencies(tst_content_window padsmith_gui padsmith-tool)

# Batched conversion: byte identity with the one-file command, fallback, cancel.
padsmith_add_test(tst_content_conversion
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_conversion.cpp
  LIBS content_testsupport)

# The conversion cache, also through padsmith-tool build.
padsmith_add_test(tst_content_cache
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_cache.cpp
  LIBS content_testsupport)
if(TARGET padsmith-tool)
  add_dependencies(tst_content_cache padsmith-tool)
endif()

# Cancel and close during generation, locking, the library's warning mark.
padsmith_add_test(tst_content_cancel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_content_cancel.cpp
  GUI LIBS content_testsupport)

padsmith_add_test(tst_capacity
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_capacity.cpp
  LIBS content_testsupport)

# Sound settings as records: list files, the tool's form, the workspace's edit and undo.
padsmith_add_test(tst_soundshape
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_soundshape.cpp
  LIBS content_testsupport)

# Shaped sounds through the real converter: byte identity with the hand
# command, normalising targets, the cache, generation and the capacity figure.
padsmith_add_test(tst_shapedconversion
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shapedconversion.cpp
  LIBS content_testsupport)
if(TARGET padsmith-tool)
  add_dependencies(tst_shapedconversion padsmith-tool)
endif()

# Built, not run as a test: the cost of the capacity line for a full project.
add_executable(bench_capacity ${CMAKE_CURRENT_LIST_DIR}/bench_capacity.cpp)
target_link_libraries(bench_capacity PRIVATE content_testsupport)

# The set check before Export: the problems, the panel, the refusal.
padsmith_add_test(tst_setcheck
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setcheck.cpp
  GUI LIBS content_testsupport)

# Sounds with the same samples written once; pads right after an import.
padsmith_add_test(tst_sound_duplicates
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sound_duplicates.cpp
  LIBS content_testsupport)

# Built, not run as a test: the twin search's cost against reading the sounds.
add_executable(bench_sound_duplicates ${CMAKE_CURRENT_LIST_DIR}/bench_sound_duplicates.cpp)
target_link_libraries(bench_sound_duplicates PRIVATE content_testsupport)

# Sounds the converter cannot read: readable causes from the real converter,
# the record kept beside the cache, no second conversion of a known failure.
padsmith_add_test(tst_unconvertible
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unconvertible.cpp
  LIBS content_testsupport)
