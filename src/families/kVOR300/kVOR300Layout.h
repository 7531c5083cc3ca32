#pragma once

#include "model/CodeLayout.h"

#include <QString>
#include <QStringList>

// Where each field of a kVOR300 version code ("kVOR300-C51-220") stands and which codes it
// allows. One character selects the I/O module and with it the analog module.
namespace Layout300 {

inline constexpr int Capacity = 15;
inline constexpr int SlotCount = 2;
inline constexpr int AnalogSlot = 1;
inline constexpr int IOSlot = 2;

inline constexpr int ModulePos = 8;
inline constexpr int CurrentPos = 9;
inline constexpr int VoltagePos = 10;
inline constexpr int SupplyPos = 12;
inline constexpr int SupplyWidth = 3;

QString DefaultCode();

// Allowed codes, in the order validation messages list them.
const QStringList& ModuleCodes();
const QStringList& CurrentCodes();
const QStringList& VoltageCodes();
const QStringList& SupplyCodes();
// The current codes an analog module D can carry.
const QStringList& CurrentCodesOfAnalogD();
// The current code an analog module D carries in place of aCurrent: aCurrent when D takes it,
// otherwise the code of D with the same phase rating (1 A protection for the coils).
QString CurrentCodeForAnalogD(const QString& aCurrent);

// The analog module's code that an I/O module code brings with it: "D" for D, "A" otherwise.
QString AnalogCodeOf(const QString& aIOCode);

using Field = CodeLayout::Field;

// The field that starts at aPos, or a field with pos -1.
Field FieldAt(int aPos);

} // namespace Layout300
