target_sources(kvor_families PRIVATE
  kVOR200/kVOR200Messages.h kVOR200/kVOR200Messages.cpp
  kVOR200/kVOR200Layout.h kVOR200/kVOR200Layout.cpp
  kVOR200/kVOR200Modules.h kVOR200/kVOR200Modules.cpp
  kVOR200/kVOR200Code.cpp
  kVOR200/kVOR200Catalogue.cpp
  kVOR200/kVOR200Drawing.cpp
  kVOR200/kVOR200Description.cpp
)
