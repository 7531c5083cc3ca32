target_sources(kvor_families PRIVATE
  common/CodeTexts.h
  common/PlateHost.h common/PlateHost.cpp
)
