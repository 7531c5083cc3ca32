/*
 * Finds a version-symbol field by its start position and splits a code string into
 * single-character codes.
 */
#include "model/CodeLayout.h"

namespace CodeLayout {

Field FieldAt(std::span<const Field> aFields, int aPos)
{
    for (const Field& field : aFields)
        if (field.pos == aPos)
            return field;
    // No field starts at aPos: the default Field, with pos -1 and width 0.
    return {};
}

QStringList Chars(const char* aCodes)
{
    QStringList list;
    for (const char* c = aCodes; *c; ++c)
        list.append(QString(QLatin1Char(*c)));
    return list;
}

} // namespace CodeLayout
