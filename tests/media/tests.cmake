# SPDX-License-Identifier: GPL-3.0-or-later
# Media conversion: WAV header, converter, MIDI engine, single-track writer.
set(MEDIA_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

padsmith_add_test(tst_wavehead SOURCES ${MEDIA_TEST_DIR}/tst_wavehead.cpp)
# The sound editor's waveform, silence and level core.
padsmith_add_test(tst_waveform SOURCES ${MEDIA_TEST_DIR}/tst_waveform.cpp)
padsmith_add_test(tst_audioconverter SOURCES ${MEDIA_TEST_DIR}/tst_audioconverter.cpp)
padsmith_add_test(tst_midiengine SOURCES ${MEDIA_TEST_DIR}/tst_midiengine.cpp
  ${MEDIA_TEST_DIR}/midibytes.h)
padsmith_add_test(tst_singletrackmidi SOURCES ${MEDIA_TEST_DIR}/tst_singletrackmidi.cpp
  ${MEDIA_TEST_DIR}/midibytes.h ${MEDIA_TEST_DIR}/midicsvreader.h)

# The converter tests need the link to ffmpeg beside the test program, even
# when the application itself has not been built.
find_program(MEDIA_TEST_FFMPEG ffmpeg)
if(MEDIA_TEST_FFMPEG)
  add_custom_command(TARGET tst_audioconverter POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${MEDIA_TEST_FFMPEG}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ffmpeg)
endif()

# Benchmark: built, not run by ctest.
add_executable(bench_singletrackmidi ${MEDIA_TEST_DIR}/bench_singletrackmidi.cpp)
target_include_directories(bench_singletrackmidi PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(bench_singletrackmidi PRIVATE
  PADSMITH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(bench_singletrackmidi PRIVATE padsmith_core)

# The audition: mixing, keys and note map without a device; then through a
# PulseAudio server and MIDI through a JACK server, both started by the test.
padsmith_add_test(tst_audition SOURCES ${MEDIA_TEST_DIR}/tst_audition.cpp
  ${MEDIA_TEST_DIR}/auditionfixture.h ${MEDIA_TEST_DIR}/auditionfixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/content/prcdfixture.h ${CMAKE_SOURCE_DIR}/tests/content/prcdfixture.cpp
  LIBS padsmith_audio)
padsmith_add_test(tst_audition_pulse SOURCES ${MEDIA_TEST_DIR}/tst_audition_pulse.cpp
  ${MEDIA_TEST_DIR}/auditionfixture.h ${MEDIA_TEST_DIR}/auditionfixture.cpp
  ${MEDIA_TEST_DIR}/soundservers.h ${MEDIA_TEST_DIR}/soundservers.cpp
  LIBS padsmith_audio)
padsmith_add_test(tst_midiinput_jack SOURCES ${MEDIA_TEST_DIR}/tst_midiinput_jack.cpp
  ${MEDIA_TEST_DIR}/auditionfixture.h ${MEDIA_TEST_DIR}/auditionfixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/content/prcdfixture.h ${CMAKE_SOURCE_DIR}/tests/content/prcdfixture.cpp
  ${MEDIA_TEST_DIR}/soundservers.h ${MEDIA_TEST_DIR}/soundservers.cpp
  LIBS padsmith_audio)
# These run alone: with an 8 ms sound buffer, a machine busy with other
# tests could starve the output and cut a gap into the recording. The
# converter is found beside the test programs.
set_tests_properties(tst_audition_pulse tst_midiinput_jack PROPERTIES RUN_SERIAL TRUE)
foreach(t tst_audition tst_audition_pulse)
  if(MEDIA_TEST_FFMPEG)
    add_custom_command(TARGET ${t} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${MEDIA_TEST_FFMPEG}
              ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ffmpeg)
  endif()
endforeach()

add_executable(bench_audition ${MEDIA_TEST_DIR}/bench_audition.cpp
  ${MEDIA_TEST_DIR}/auditionfixture.h ${MEDIA_TEST_DIR}/auditionfixture.cpp
  ${MEDIA_TEST_DIR}/soundservers.h ${MEDIA_TEST_DIR}/soundservers.cpp)
target_include_directories(bench_audition PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_audition PRIVATE padsmith_audio Qt5::Gui Qt5::Test)
