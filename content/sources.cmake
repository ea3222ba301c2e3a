list(APPEND PADSMITH_CORE_SOURCES
  content/contentrecords.h
  content/contentcontext.h
  content/filereference.h
  content/filereference.cpp
  content/mediatools.h
  content/mediatools.cpp
  content/datacopy.h
  content/datacopy.cpp
  content/generationprogress.h
  content/collect.h
  content/collect.cpp
  content/generate.h
  content/generate.cpp
  content/importfile.h
  content/importfile.cpp
  content/exportentries.h
  content/exportentries.cpp
  content/capacity.h
  content/capacity.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  content/mainwindow_content.cpp
  content/progressdialogsink.h
  content/progressdialogsink.cpp
)
