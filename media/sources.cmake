# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND PADSMITH_CORE_SOURCES
  media/soundshape.h
  media/soundshape.cpp
  media/soundlevel.h
  media/soundlevel.cpp
  media/wavehead.h
  media/wavehead.cpp
  media/audioconverter.h
  media/audioconverter.cpp
  media/convertererror.h
  media/convertererror.cpp
  media/batchconverter.h
  media/batchconverter.cpp
  media/filestamp.h
  media/filestamp.cpp
  media/conversioncache.h
  media/conversioncache.cpp
  media/conversioncachehash.h
  media/conversionfailures.h
  media/conversionfailures.cpp
  media/midiengine.h
  media/miditrackcursor.h
  media/midireader.cpp
  media/midiplayback.cpp
  media/mididiagnostics.h
  media/mididiagnostics.cpp
  media/singletrackmidi.h
  media/singletrackmidi.cpp
  media/waveform.h
  media/waveform.cpp
  media/convertedpcm.h
  media/convertedpcm.cpp
)

# The audition (playing the kit before it is written): its own library, so
# the core and padsmith-tool need neither Qt Multimedia nor RtMidi.
set(PADSMITH_AUDIO_SOURCES
  media/audiomixer.h
  media/audiomixer.cpp
  media/auditionsource.h
  media/auditionsource.cpp
  media/auditionoutput.h
  media/auditionoutput.cpp
  media/auditionengine.h
  media/auditionengine.cpp
  media/playkeys.h
  media/playkeys.cpp
  media/midinotemap.h
  media/midinotemap.cpp
  media/midiinput.h
  media/midiinput.cpp
)
