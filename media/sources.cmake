list(APPEND PADSMITH_CORE_SOURCES
  media/wavehead.h
  media/wavehead.cpp
  media/audioconverter.h
  media/audioconverter.cpp
  media/batchconverter.h
  media/batchconverter.cpp
  media/conversioncache.h
  media/conversioncache.cpp
  media/midiengine.h
  media/miditrackcursor.h
  media/midireader.cpp
  media/midiplayback.cpp
  media/singletrackmidi.h
  media/singletrackmidi.cpp
)
