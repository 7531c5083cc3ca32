target_sources(kvor_families PRIVATE
  kVOR600/kVOR600Messages.h kVOR600/kVOR600Messages.cpp
  kVOR600/kVOR600Modules.h kVOR600/kVOR600Modules.cpp
  kVOR600/kVOR600Code.cpp
  kVOR600/kVOR600Catalogue.cpp
  kVOR600/kVOR600Naming.cpp
  kVOR600/kVOR600Drawing.cpp
  kVOR600/kVOR600Host.cpp
  kVOR600/kVOR600Description.cpp
)
