# Getting the content out: the card, a set as one file, missing files.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
list(APPEND PADSMITH_CORE_SOURCES
  delivery/volumes.h
  delivery/volumes.cpp
  delivery/cardchoice.h
  delivery/cardchoice.cpp
  delivery/cardwriter.h
  delivery/cardwriter.cpp
  delivery/setarchive.h
  delivery/setarchive.cpp
  delivery/missingfiles.h
  delivery/missingfiles.cpp
)
