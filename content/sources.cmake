list(APPEND PADSMITH_CORE_SOURCES
  content/contentrecords.h
)
list(APPEND PADSMITH_GUI_SOURCES
  content/mainwindow_content.cpp
)
