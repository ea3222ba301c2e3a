# The library: list files and the widget-free naming, removal and search logic,
# then the window's library parts.
padsmith_add_test(tst_soundfilexml SOURCES library/tst_soundfilexml.cpp)
padsmith_add_test(tst_librarylogic SOURCES library/tst_librarylogic.cpp)

# The window tests reach the widgets through the generated form header.
foreach(t tst_librarylists tst_librarybrowse tst_librarypreview)
  padsmith_add_test(${t} SOURCES library/${t}.cpp GUI)
  target_include_directories(${t} PRIVATE ${CMAKE_BINARY_DIR}/padsmith_gui_autogen/include)
endforeach()

# System libraries keep a few allocations to the end of the process; the
# sanitizer build ignores those (our own leaks are still reported).
if(PADSMITH_SANITIZE)
  foreach(t tst_librarylists tst_librarybrowse tst_librarypreview)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0")
  endforeach()
endif()
