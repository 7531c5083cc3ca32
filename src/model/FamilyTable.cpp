/*
 * Looks up families in the Families table by name, either exactly or ignoring case, and lists
 * their names in table order.
 */
#include "model/FamilyTable.h"

#include "model/Strings.h"

namespace FamilyTable {

int IndexOf(const QString& aName)
{
    // Unlike Available, IndexOf compares case-sensitively; it returns -1 when no family has the
    // name.
    for (std::size_t i = 0; i < Families.size(); ++i)
        if (aName == QLatin1StringView(Families[i].name))
            return int(i);
    return -1;
}

bool Available(const QString& aDeviceType)
{
    for (const Family& family : Families)
        if (aDeviceType.compare(QLatin1StringView(family.name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DrawingsAvailable(TStrings* aStrings)
{
    if (!aStrings)
        return;
    // A null list is left alone; a given list has its contents replaced, not added to.
    aStrings->Clear();
    for (const QString& name : Names())
        aStrings->Add(name);
}

QStringList Names()
{
    QStringList names;
    for (const Family& family : Families)
        names.append(QLatin1StringView(family.name));
    return names;
}

} // namespace FamilyTable
