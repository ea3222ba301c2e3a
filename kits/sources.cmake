list(APPEND PADSMITH_CORE_SOURCES
  kits/soundkit.h
  kits/soundkit.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  kits/mainwindow_kits.cpp
)
