list(APPEND PADSMITH_CORE_SOURCES
  media/wavehead.h
  media/wavehead.cpp
)
