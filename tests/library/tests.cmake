# SPDX-License-Identifier: GPL-3.0-or-later
# The library: list files and the widget-free naming, removal and search logic,
# then the window's library parts.
padsmith_add_test(tst_soundfilexml SOURCES library/tst_soundfilexml.cpp)
padsmith_add_test(tst_librarylogic SOURCES library/tst_librarylogic.cpp)
padsmith_add_test(tst_shapeactions SOURCES library/tst_shapeactions.cpp)

# The window tests reach the widgets through the generated form header.
foreach(t tst_librarylists tst_librarybrowse tst_librarypreview tst_listfilesafety tst_librarygroupnames)
  padsmith_add_test(${t} SOURCES library/${t}.cpp GUI)
endforeach()
# A second start is tried with the program itself.
add_dependencies(tst_listfilesafety padsmith)

# Names of other scripts in the Latin form the data file holds.
padsmith_add_test(tst_latinname SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_latinname.cpp)

# The mark on sounds whose converted samples equal another entry's.
padsmith_add_test(tst_soundtwins
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_soundtwins.cpp
  GUI LIBS content_testsupport)
# Benchmark: the sound editor's waveform against reading its cache entry.
add_executable(bench_waveform ${CMAKE_CURRENT_LIST_DIR}/bench_waveform.cpp)
target_include_directories(bench_waveform PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_waveform PRIVATE padsmith_gui)

# The sound editor, with the real converter beside the test program.
padsmith_add_test(tst_soundeditor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_soundeditor.cpp GUI)
find_program(LIBRARY_TEST_FFMPEG ffmpeg)
if(LIBRARY_TEST_FFMPEG)
  add_custom_command(TARGET tst_soundeditor POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${LIBRARY_TEST_FFMPEG}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ffmpeg)
endif()
