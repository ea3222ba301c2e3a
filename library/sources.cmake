list(APPEND PADSMITH_CORE_SOURCES
  library/libraryrecords.h
  library/soundfilexml.h
  library/soundfilexml.cpp
  library/librarynaming.h
  library/librarynaming.cpp
  library/removalplan.h
  library/removalplan.cpp
  library/searchstep.h
  library/searchstep.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  library/mainwindow_library.cpp
  library/mytreeview.h
  library/mytreeview.cpp
)
