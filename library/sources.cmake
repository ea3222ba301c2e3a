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
  library/librarydrag.h
  library/librarydrag.cpp
  library/droppedfiles.h
  library/droppedfiles.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  library/librarywindow.h
  library/librarygroupitem.h
  library/librarygroupitem.cpp
  library/libraryadd.h
  library/mainwindow_filedrop.cpp
  library/mainwindow_library.cpp
  library/mainwindow_libraryedit.cpp
  library/mainwindow_preview.cpp
  library/mainwindow_librarytree.cpp
  library/mytreeview.h
  library/mytreeview.cpp
)
