target_sources(kvor_families PRIVATE
  kVOR400/kVOR400Messages.h kVOR400/kVOR400Messages.cpp
  kVOR400/kVOR400Layout.h kVOR400/kVOR400Layout.cpp
  kVOR400/kVOR400Modules.h kVOR400/kVOR400Modules.cpp
  kVOR400/kVOR400Code.cpp
  kVOR400/kVOR400Catalogue.cpp
  kVOR400/kVOR400Naming.cpp
  kVOR400/kVOR400Drawing.cpp
  kVOR400/kVOR400Crowding.cpp
  kVOR400/kVOR400Description.cpp
)
