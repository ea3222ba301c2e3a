# Filled by the resources set-up: images and compiled translations.
set(PADSMITH_RESOURCE_SOURCES)
