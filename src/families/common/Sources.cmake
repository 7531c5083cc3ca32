target_sources(kvor_families PRIVATE
  common/PlateHost.h common/PlateHost.cpp
)
