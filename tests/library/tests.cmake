# The library: list files and the widget-free naming, removal and search logic.
padsmith_add_test(tst_soundfilexml SOURCES library/tst_soundfilexml.cpp)
padsmith_add_test(tst_librarylogic SOURCES library/tst_librarylogic.cpp)
