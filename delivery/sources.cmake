# SPDX-License-Identifier: GPL-3.0-or-later
# Getting the content out: the card, a set as one file, missing files.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
# UDisks2 on the system bus ejects the card where it is there.
find_package(Qt5 5.15 REQUIRED COMPONENTS DBus)
list(APPEND PADSMITH_CORE_PRIVATE_LIBS PkgConfig::LIBZIP Qt5::DBus)
list(APPEND PADSMITH_CORE_SOURCES
  delivery/volumes.h
  delivery/volumes.cpp
  delivery/cardchoice.h
  delivery/cardchoice.cpp
  delivery/cardwriter.h
  delivery/cardwriter.cpp
  delivery/eject.h
  delivery/eject.cpp
  delivery/setarchive.h
  delivery/setarchive.cpp
  delivery/missingfiles.h
  delivery/missingfiles.cpp
)
# The window's side: the card dialog, set transfer, missing files.
list(APPEND PADSMITH_GUI_SOURCES
  delivery/carddialog.h
  delivery/carddialog.cpp
  delivery/missingfilesdialog.h
  delivery/missingfilesdialog.cpp
  delivery/settransfer.h
  delivery/settransfer.cpp
  delivery/deliverymenu.h
  delivery/deliverymenu.cpp
  delivery/fingerprintkeeper.h
  delivery/fingerprintkeeper.cpp
)
