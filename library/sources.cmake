# SPDX-License-Identifier: GPL-3.0-or-later
# ICU writes names of other scripts in Latin letters for the data file.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET GLOBAL icu-i18n icu-uc)
list(APPEND PADSMITH_CORE_PRIVATE_LIBS PkgConfig::ICU)
list(APPEND PADSMITH_CORE_SOURCES
  library/latinname.h
  library/latinname.cpp
  library/libraryrecords.h
  library/soundfilexml.h
  library/soundfilexml.cpp
  library/librarynaming.h
  library/librarynaming.cpp
  library/removalplan.h
  library/removalplan.cpp
  library/searchstep.h
  library/searchstep.cpp
  library/librarydrag.h
  library/librarydrag.cpp
  library/droppedfiles.h
  library/droppedfiles.cpp
  library/soundtwins.h
  library/soundtwins.cpp
  library/shapeactions.h
  library/shapeactions.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  library/librarygroupitem.h
  library/librarygroupitem.cpp
  library/librarymodel.h
  library/librarymodel.cpp
  library/librarypanel.h
  library/librarypanel.cpp
  library/libraryemptyhint.h
  library/libraryemptyhint.cpp
  library/librarypages.h
  library/librarypages.cpp
  library/previewplayer.h
  library/previewplayer.cpp
  library/mytreeview.h
  library/mytreeview.cpp
  library/waveformview.h
  library/waveformview.cpp
  library/backgroundjobs.h
  library/soundeditorpanel.h
  library/soundeditorpanel.cpp
  library/clipmarks.h
  library/clipmarks.cpp
  library/normalisedialog.h
  library/normalisedialog.cpp
  library/shapemenu.h
  library/shapemenu.cpp
)
