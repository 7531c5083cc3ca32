#pragma once

#include <QString>
#include <QStringList>
#include <array>

class TStrings;

// The five device families, in the order of the family list and of every family dispatch.
namespace FamilyTable {

struct Family {
    const char* name;
    int capacity; // characters of the version code
};

inline constexpr std::array<Family, 5> Families{{
    {"kVOR100", 16},
    {"kVOR200", 15},
    {"kVOR300", 15},
    {"kVOR400", 31},
    {"kVOR600", 33},
}};

// Every family name is this long; a version code begins with it.
inline constexpr int NameLength = 7;

// The index of the family named exactly aName, or -1.
int IndexOf(const QString& aName);

// aDeviceType names a family, letters compared without regard to case.
bool Available(const QString& aDeviceType);

// Clears aStrings (when given) and adds the family names in table order.
void DrawingsAvailable(TStrings* aStrings);

QStringList Names();

} // namespace FamilyTable
