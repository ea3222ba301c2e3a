# SPDX-License-Identifier: GPL-3.0-or-later
# The application shell: form, start-up state, translations, and a start of
# the real program on a virtual X display.
padsmith_add_test(tst_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp GUI)

padsmith_add_test(tst_translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp)
# lupdate collects the texts of the code at test time.
target_compile_definitions(tst_translations PRIVATE PADSMITH_LUPDATE="$<TARGET_FILE:Qt5::lupdate>")

add_test(NAME smoke_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke-xvfb.sh $<TARGET_FILE:padsmith> ${CMAKE_BINARY_DIR})
set_tests_properties(smoke_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
if(PADSMITH_SANITIZE)
  set_property(TEST smoke_xvfb APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
endif()

# A converter error through the window with the real ffmpeg, and a screenshot
# of its message box with the details shown.
padsmith_add_test(tst_errordetails SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_errordetails.cpp GUI)
add_dependencies(tst_errordetails padsmith)

# Temporary folders of gone runs are cleared at start.
padsmith_add_test(tst_tempfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tempfiles.cpp)
