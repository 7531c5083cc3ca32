/*
 * Holds the kVOR200 layout tables: the field lists of both styles, the allowed-code lists and the
 * per-module rules, together with the lookups that read them. Validation, reconstruction and slot
 * adjustment all go through RuleOf, Admits and Fallback. The order of the Rules table therefore
 * decides which rule a module gets, and the order of the characters in a rule decides what a field
 * falls back to. The two I/O-module functions both read the module and, in sv2, the version
 * character, but rank them differently.
 */
#include "families/kVOR200/kVOR200Layout.h"

#include <array>

namespace Layout200 {

using CodeLayout::Chars;

namespace {

constexpr std::array<Field, 5> FieldsSv2{{
    {ModulePos, 1, false}, {CurrentPos, 1, true}, {VoltagePos, 1, true}, {VersionPos, 1, true},
    {SupplyPosSv2, 1, true},
}};

// In sv1 the field at VersionPos is three characters wide and holds the supply digits.
constexpr std::array<Field, 4> FieldsSv1{{
    {ModulePos, 1, false}, {CurrentPos, 1, true}, {VoltagePos, 1, true}, {VersionPos, 3, true},
}};

// Modules T and S fix every channel and their I/O module; the others take their channels from
// the lists and one of the two plain I/O modules. The fallback comes first in each list.
constexpr std::array<ModuleRule, 6> Rules{{
    {"T", "7", "7", "T"},
    {"S", "P", "Z", "S"},
    {"A", "X15LMNO", "X", "AB"},
    {"BH", "X", "X14", "AB"},
    {"E", "X15", "X14", "AB"},
    {"CDFG", "X15LMNO", "X14", "AB"},
}};

// The upper-cased character at aPos, or NUL past the end.
QChar UpperAt(const QString& aVersion, int aPos)
{
    // A code too short to reach aPos yields NUL, which matches no letter, so the I/O functions
    // fall through to A.
    return aPos < aVersion.size() ? aVersion.at(aPos).toUpper() : QChar();
}

} // namespace

QString DefaultCode(Style aStyle)
{
    // Both defaults are 15 characters long and pass ValidateVersion.
    return aStyle == sv2 ? QStringLiteral("kVOR200-A5X-A-2") : QStringLiteral("kVOR200-A5X-220");
}

const QStringList& IACodes()
{
    static const QStringList codes = Chars("ABCDEFGHTS");
    return codes;
}

const QStringList& CurrentCodes()
{
    static const QStringList codes = Chars("X15LMNO7P");
    return codes;
}

const QStringList& VoltageCodes()
{
    static const QStringList codes = Chars("X147Z");
    return codes;
}

const QStringList& IOVersionCodes()
{
    static const QStringList codes = Chars("ABST");
    return codes;
}

// Both lists hold the same voltages in the same order, which ShortSupplyOf relies on: 024 at index
// 0 maps to 4, and 220 at index 4 maps to 2.
const QStringList& SupplyCodes(Style aStyle)
{
    static const QStringList shortCodes = Chars("45612");
    static const QStringList longCodes{QStringLiteral("024"), QStringLiteral("048"), QStringLiteral("060"),
                                       QStringLiteral("110"), QStringLiteral("220")};
    return aStyle == sv2 ? shortCodes : longCodes;
}

QString ShortSupplyOf(const QString& aLongCode)
{
    const qsizetype index = SupplyCodes(sv1).indexOf(aLongCode);
    return index < 0 ? QString() : SupplyCodes(sv2).at(index);
}

const ModuleRule* RuleOf(QChar aModule)
{
    for (const ModuleRule& rule : Rules)
        if (Admits(rule.modules, aModule))
            return &rule;
    return nullptr;
}

bool Admits(const char* aAdmitted, QChar aCode)
{
    // The code is upper-cased first, so lowercase codes match; a NUL code is never admitted.
    return !aCode.isNull() && QByteArray(aAdmitted).contains(char(aCode.toUpper().toLatin1()));
}

Field FieldAt(Style aStyle, int aPos)
{
    return aStyle == sv2 ? CodeLayout::FieldAt(FieldsSv2, aPos) : CodeLayout::FieldAt(FieldsSv1, aPos);
}

// T outranks S, S outranks B, and A is the default. In sv1 only the module is read, so B never
// results there. For sv2 kVOR200-A5X-S-2 this returns S, whereas IOModuleDrawn returns A.
QString IOModuleCode(Style aStyle, const QString& aVersion)
{
    const QChar module = UpperAt(aVersion, ModulePos);
    const QChar version = aStyle == sv2 ? UpperAt(aVersion, VersionPos) : QChar();
    if (module == QLatin1Char('T') || version == QLatin1Char('T'))
        return QStringLiteral("T");
    if (module == QLatin1Char('S') || version == QLatin1Char('S'))
        return QStringLiteral("S");
    if (version == QLatin1Char('B'))
        return QStringLiteral("B");
    return QStringLiteral("A");
}

QString IOModuleDrawn(Style aStyle, const QString& aVersion)
{
    const QChar module = UpperAt(aVersion, ModulePos);
    if (module == QLatin1Char('T'))
        return QStringLiteral("T");
    if (module == QLatin1Char('S'))
        return QStringLiteral("S");
    if (aStyle == sv2 && UpperAt(aVersion, VersionPos) == QLatin1Char('B'))
        return QStringLiteral("B");
    return QStringLiteral("A");
}

} // namespace Layout200
