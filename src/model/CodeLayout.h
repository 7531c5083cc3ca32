#pragma once

#include <QString>
#include <QStringList>

#include <span>

// Pieces every family's code layout is made of: the fields of a version symbol and the sets of
// one-character codes a field allows.
namespace CodeLayout {

// One field of a version symbol: where it starts, how wide it is, and whether the user sets it
// as a value (otherwise a module choice fills it).
struct Field {
    int pos = -1;
    int width = 0;
    bool isValue = false;
};

// The row of aFields that starts at aPos, or a field with pos -1.
Field FieldAt(std::span<const Field> aFields, int aPos);

// Each character of aCodes as a code of its own, in order.
QStringList Chars(const char* aCodes);

} // namespace CodeLayout
