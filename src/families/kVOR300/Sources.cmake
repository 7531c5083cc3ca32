target_sources(kvor_families PRIVATE
  kVOR300/kVOR300Messages.h kVOR300/kVOR300Messages.cpp
  kVOR300/kVOR300Layout.h kVOR300/kVOR300Layout.cpp
  kVOR300/kVOR300Modules.h kVOR300/kVOR300Modules.cpp
  kVOR300/kVOR300Code.cpp
  kVOR300/kVOR300Catalogue.cpp
  kVOR300/kVOR300Host.cpp
  kVOR300/kVOR300Description.cpp
)
