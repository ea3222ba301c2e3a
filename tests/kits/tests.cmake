padsmith_add_test(tst_kitcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kitcore.cpp)

# The window tests reach the widget tree, generated into padsmith_gui's autogen folder.
foreach(t tst_kitlist tst_padboard)
  padsmith_add_test(${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp GUI)
  target_include_directories(${t} PRIVATE ${CMAKE_BINARY_DIR}/padsmith_gui_autogen/include)
  add_dependencies(${t} padsmith_gui)
endforeach()

# In the sanitizer build the leaks of Qt's offscreen plugin are suppressed; the
# full (but short) unwind lets the suppression see the frame through Qt's libraries.
if(PADSMITH_SANITIZE)
  foreach(t tst_kitlist tst_padboard)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:fast_unwind_on_malloc=0:malloc_context_size=8")
  endforeach()
endif()

# The same pad board drawn on a real X display (Xvfb), kept as a picture.
add_test(NAME padboard_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/padboard-xvfb.sh $<TARGET_FILE:tst_padboard> ${CMAKE_BINARY_DIR})
set_tests_properties(padboard_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT "LC_ALL=C.UTF-8")
if(PADSMITH_SANITIZE)
  set_property(TEST padboard_xvfb APPEND PROPERTY ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0")
endif()
