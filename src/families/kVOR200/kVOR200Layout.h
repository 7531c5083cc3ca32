#pragma once

#include "model/CodeLayout.h"

#include <QString>
#include <QStringList>

// Where each field of a kVOR200 version code stands and which codes it allows, in both styles:
// sv2 ("kVOR200-A5X-A-2", I/O version and a one-character supply) and sv1 ("kVOR200-A5X-220").
namespace Layout200 {

enum Style : int { sv2 = 0, sv1 = 1 };

inline constexpr int Capacity = 15;
inline constexpr int SlotCount = 2;

// Positions of the fields.
inline constexpr int ModulePos = 8;
inline constexpr int CurrentPos = 9;
inline constexpr int VoltagePos = 10;
inline constexpr int VersionPos = 12; // sv2: I/O version; sv1: first of the three supply digits
inline constexpr int StyleMarkPos = 13; // "-" only in sv2
inline constexpr int SupplyPosSv2 = 14;

QString DefaultCode(Style aStyle);

// Allowed codes, in the order validation messages list them.
const QStringList& IACodes();
const QStringList& CurrentCodes();
const QStringList& VoltageCodes();
const QStringList& IOVersionCodes();
const QStringList& SupplyCodes(Style aStyle);

// The one-character supply code of a three-digit one ("024" -> "4"), or an empty string.
QString ShortSupplyOf(const QString& aLongCode);

using Field = CodeLayout::Field;

// The field that starts at aPos in the style, or a field with pos -1.
Field FieldAt(Style aStyle, int aPos);

// The code of the binary I/O module that a version code of the style puts into slot 2.
QString IOModuleCode(Style aStyle, const QString& aVersion);

// What an analog module admits in the current, voltage and I/O-version fields, and the code
// each field falls back to when a new analog module does not admit the code it holds.
struct ModuleRule {
    const char* modules;
    const char* currents;
    const char* voltages;
    const char* versions; // sv2 only
};

// The rule of an analog module code (either letter case), or nullptr for a code outside the set.
const ModuleRule* RuleOf(QChar aModule);

// The code a field falls back to: the first one its rule admits.
inline QChar Fallback(const char* aAdmitted)
{
    return QLatin1Char(aAdmitted[0]);
}

// aCode (either letter case) is one of aAdmitted.
bool Admits(const char* aAdmitted, QChar aCode);

// The I/O module whose drawing slot 2 shows; in sv2 it ignores a T or S I/O version that the
// analog module does not confirm.
QString IOModuleDrawn(Style aStyle, const QString& aVersion);

} // namespace Layout200
