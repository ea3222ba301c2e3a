# Media conversion: WAV header, converter, MIDI engine, single-track writer.
set(MEDIA_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

padsmith_add_test(tst_wavehead SOURCES ${MEDIA_TEST_DIR}/tst_wavehead.cpp)
padsmith_add_test(tst_audioconverter SOURCES ${MEDIA_TEST_DIR}/tst_audioconverter.cpp)
# The converter tests need the link to ffmpeg beside the test program, even
# when the application itself has not been built.
find_program(MEDIA_TEST_FFMPEG ffmpeg)
if(MEDIA_TEST_FFMPEG)
  add_custom_command(TARGET tst_audioconverter POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${MEDIA_TEST_FFMPEG}
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ffmpeg)
endif()
