target_sources(kvor_families PRIVATE
  kVOR100/kVOR100Messages.h kVOR100/kVOR100Messages.cpp
  kVOR100/kVOR100Modules.h kVOR100/kVOR100Modules.cpp
  kVOR100/kVOR100Code.cpp
  kVOR100/kVOR100Catalogue.cpp
  kVOR100/kVOR100Drawing.cpp
  kVOR100/kVOR100Description.cpp
)
