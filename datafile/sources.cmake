list(APPEND PADSMITH_CORE_SOURCES
  datafile/percussionpadfile.h
  datafile/percussionpadfile.cpp
)
