# SPDX-License-Identifier: GPL-3.0-or-later
# Installing: the tree cmake --install makes in a DESTDIR, the Debian package,
# the MIME type, and the window's command line and data directory.
add_test(NAME install_tree
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install-tree.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(install_tree PROPERTIES TIMEOUT 300 LABELS install)

# A package of a sanitizer build would be of no use to anyone.
if(NOT PADSMITH_SANITIZE)
  add_test(NAME install_debian_package
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(install_debian_package PROPERTIES TIMEOUT 600 LABELS install)
endif()

# The licence's SPDX line: the script that adds it, and the check that no
# source lacks it. The check stays disabled until the script has run over
# the whole tree (bash scripts/spdx-headers.sh); then enable it here.
add_test(NAME spdx_headers_script
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/spdx-headers.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(spdx_headers_script PROPERTIES LABELS install)
add_test(NAME licence_headers COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/spdx-headers.sh --check)
set_tests_properties(licence_headers PROPERTIES LABELS install)

add_test(NAME data_dir_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/data-dir-xvfb.sh
          $<TARGET_FILE:padsmith> $<TARGET_FILE:padsmith-tool> ${CMAKE_BINARY_DIR})
set_tests_properties(data_dir_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS install)

padsmith_add_test(tst_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp)
target_compile_definitions(tst_startup PRIVATE
  PADSMITH_MIME_XML="${CMAKE_SOURCE_DIR}/resources/desktop/padsmith-mime.xml")

if(PADSMITH_SANITIZE)
  foreach(t install_tree data_dir_xvfb)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "${PADSMITH_LSAN_GUI_ENV}")
  endforeach()
endif()

padsmith_add_test(tst_windowstart SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowstart.cpp
  GUI LIBS content_testsupport)
