# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets, one per reader of outside input. Built only with
# -DPADSMITH_FUZZ=ON and clang; scripts/fuzz.sh configures a build directory
# of its own and runs them. The core library is instrumented for coverage and
# checked by ASan and UBSan; each target links the fuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "PADSMITH_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

set(PADSMITH_FUZZ_CHECKS address,undefined)
set(PADSMITH_FUZZ_COMMON -fno-omit-frame-pointer -fno-sanitize-recover=all -g)

target_compile_options(padsmith_core PRIVATE
  -fsanitize=fuzzer-no-link,${PADSMITH_FUZZ_CHECKS} ${PADSMITH_FUZZ_COMMON})

add_custom_target(padsmith_fuzzers)

# padsmith_add_fuzzer(NAME source...)
function(padsmith_add_fuzzer name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_link_libraries(${name} PRIVATE padsmith_core)
  target_compile_options(${name} PRIVATE
    -fsanitize=fuzzer,${PADSMITH_FUZZ_CHECKS} ${PADSMITH_FUZZ_COMMON})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,${PADSMITH_FUZZ_CHECKS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(padsmith_fuzzers ${name})
endfunction()

set(PADSMITH_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

padsmith_add_fuzzer(fuzz_datafile ${PADSMITH_FUZZ_DIR}/fuzz_datafile.cpp)

# Targets over code that other parts of the tree provide are added once
# that code is there.
if(EXISTS ${CMAKE_SOURCE_DIR}/library/soundfilexml.cpp)
  padsmith_add_fuzzer(fuzz_listxml ${PADSMITH_FUZZ_DIR}/fuzz_listxml.cpp)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/media/midiengine.h)
  padsmith_add_fuzzer(fuzz_midi ${PADSMITH_FUZZ_DIR}/fuzz_midi.cpp)
  padsmith_add_fuzzer(fuzz_single_track ${PADSMITH_FUZZ_DIR}/fuzz_single_track.cpp)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/delivery/setarchive.cpp)
  padsmith_add_fuzzer(fuzz_setarchive ${PADSMITH_FUZZ_DIR}/fuzz_setarchive.cpp)
endif()

# The workspace file, the conversion cache's index and entries, and the
# project file of padsmith-tool build (whose reader lives with the tool).
padsmith_add_fuzzer(fuzz_workspace ${PADSMITH_FUZZ_DIR}/fuzz_workspace.cpp)
if(EXISTS ${CMAKE_SOURCE_DIR}/media/conversioncache.h)
  padsmith_add_fuzzer(fuzz_cache_index ${PADSMITH_FUZZ_DIR}/fuzz_cache_index.cpp)
  padsmith_add_fuzzer(fuzz_cache_entry ${PADSMITH_FUZZ_DIR}/fuzz_cache_entry.cpp)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/project.cpp)
  padsmith_add_fuzzer(fuzz_project ${PADSMITH_FUZZ_DIR}/fuzz_project.cpp
    ${CMAKE_SOURCE_DIR}/tools/project.cpp ${CMAKE_SOURCE_DIR}/tools/prcdreading.cpp)
  target_include_directories(fuzz_project PRIVATE ${CMAKE_SOURCE_DIR}/tools)
  target_compile_definitions(fuzz_project PRIVATE PADSMITH_FUZZ_CORPUS="${PADSMITH_FUZZ_DIR}/corpus")
endif()
