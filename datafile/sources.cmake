# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND PADSMITH_CORE_SOURCES
  datafile/percussionpadfile.h
  datafile/percussionpadfile.cpp
  datafile/percussionpadfile_write.cpp
  datafile/percussionpadfile_read.cpp
  datafile/percussionpadfile_checksum.cpp
  datafile/prcdbytes.h
  datafile/prcdchecksum.h
  datafile/prcdbytes.cpp
  datafile/prcdread.h
  datafile/prcdread.cpp
  datafile/sourcecheck.h
)
