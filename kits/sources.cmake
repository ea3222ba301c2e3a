# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND PADSMITH_CORE_SOURCES
  kits/soundkit.h
  kits/soundkit.cpp
  kits/displayname.h
  kits/displayname.cpp
  kits/kitnaming.h
  kits/kitnaming.cpp
  kits/kitsetting.h
  kits/kitsetting.cpp
  kits/kitselector.h
  kits/kitlist.h
  kits/kitlist.cpp
  kits/padassign.h
  kits/padassign.cpp
  kits/workspacefile.h
  kits/workspacefile.cpp
  kits/padedit.h
  kits/padedit.cpp
  kits/kitlistmodel.h
  kits/kitlistmodel.cpp
)
list(APPEND PADSMITH_GUI_SOURCES
  kits/kitlistpanel.h
  kits/kitlistpanel.cpp
  kits/padboard.h
  kits/padboard.cpp
  kits/padproblemmarks.h
  kits/padproblemmarks.cpp
  kits/playmode.h
  kits/playmode.cpp
  kits/midiinputdialog.h
  kits/midiinputdialog.cpp
)
