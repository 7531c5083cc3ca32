#pragma once

#include "model/CodeLayout.h"

#include <QString>
#include <QStringList>

// Where each field of a kVOR400 version code stands and which codes it allows, in both styles:
// sv2 ("...XXX-22-XXX2") and the older sv1 ("...XXX-220-220").
namespace Layout400 {

enum Style : int { sv2 = 0, sv1 = 1 };

inline constexpr int Capacity = 31;
inline constexpr int SlotCount = 7;
// Longest text the validator looks at; a longer code is rejected outright.
inline constexpr int ValidatedLength = 32;

QString DefaultCode(Style aStyle);

// Allowed codes, in the order validation messages list them.
const QStringList& PanelCodes();
const QStringList& IOCodes();
const QStringList& AnalogIOCodes();
const QStringList& CPUCodes();
const QStringList& IACodes();
const QStringList& CurrentCodes(Style aStyle);
const QStringList& VoltageCodes(Style aStyle);
const QStringList& Upn1Codes();      // sv2 position 24
const QStringList& Upn2Codes();      // sv2 position 25
const QStringList& UsnCodes();       // sv2 positions 27 to 30
const QStringList& SupplyCodes();    // sv1 Upn and Usn, three characters
// sv2 supply pairs for which no double supply exists; read as the first supply doubled.
const QStringList& MissingSupplyPairs();

using Field = CodeLayout::Field;

// The field that starts at aPos in the style, or a field with pos -1.
Field FieldAt(Style aStyle, int aPos);

// Code positions of a slot's module: first position and width; width 0 for an unknown slot.
Field ModuleField(Style aStyle, int aSlot);

// The sv2 control-voltage position of an I/O slot and back (slot 3 <-> 30, slot 6 <-> 27).
inline int UsnPositionOfSlot(int aSlot) { return 33 - aSlot; }
inline int SlotOfUsnPosition(int aPos) { return 33 - aPos; }

} // namespace Layout400
