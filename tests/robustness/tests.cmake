# Damaged input and faults while writing: every reader and writer of outside
# files keeps the program and the user's files whole.
set(ROBUSTNESS_DIR ${CMAKE_CURRENT_LIST_DIR})

padsmith_add_test(tst_damageddatafile
  SOURCES ${ROBUSTNESS_DIR}/tst_damageddatafile.cpp ${ROBUSTNESS_DIR}/importprobe.cpp)
