list(APPEND PADSMITH_CORE_SOURCES
  app/prompter.h
  app/scriptedprompter.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  app/mainwindow.h
  app/mainwindow.cpp
  app/mainwindow.ui
  app/qtprompter.cpp
)
