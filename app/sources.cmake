list(APPEND PADSMITH_CORE_SOURCES
  app/datalocation.h
  app/datalocation.cpp
  app/damagedfile.h
  app/damagedfile.cpp
  app/instancelock.h
  app/instancelock.cpp
  app/dialogfolders.h
  app/dialogfolders.cpp
  app/printabletext.h
  app/printabletext.cpp
  app/prompter.h
  app/scriptedprompter.cpp
  app/startup.h
  app/startup.cpp
  app/tempfiles.h
  app/tempfiles.cpp
  app/workspace.h
  app/workspace.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  app/mainwindow.h
  app/mainwindow.cpp
  app/mainwindow.ui
  app/qtprompter.cpp
  app/windowstate.h
  app/windowstate.cpp
)
