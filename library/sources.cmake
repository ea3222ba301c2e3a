list(APPEND PADSMITH_CORE_SOURCES
  library/libraryrecords.h
  library/soundfilexml.h
)
list(APPEND PADSMITH_GUI_SOURCES
  library/mainwindow_library.cpp
  library/mytreeview.h
  library/mytreeview.cpp
)
