list(APPEND PADSMITH_CORE_SOURCES
  media/wavehead.h
  media/wavehead.cpp
  media/audioconverter.h
  media/audioconverter.cpp
  media/convertererror.h
  media/convertererror.cpp
  media/midiengine.h
  media/miditrackcursor.h
  media/midireader.cpp
  media/midiplayback.cpp
  media/mididiagnostics.h
  media/mididiagnostics.cpp
  media/singletrackmidi.h
  media/singletrackmidi.cpp
)
