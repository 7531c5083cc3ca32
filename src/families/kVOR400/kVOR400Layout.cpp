/*
 * Describes both styles of the kVOR400 version code: where each field starts, how wide it is, and
 * which characters it accepts. FieldAt looks fields up by start position in one table per style,
 * and ModuleField maps each slot to the positions that name its module. Each code list is a
 * function-local static, built on the first call and then returned by reference, so callers can
 * hold on to the reference.
 */
#include "families/kVOR400/kVOR400Layout.h"

#include <array>

namespace Layout400 {

using CodeLayout::Chars;

namespace {

// Each entry is {pos, width, isValue}. ValueFieldOf accepts only entries with isValue true, so the
// false entries at 10 to 18 are module positions. The entries at 24 and 25 are single characters,
// even though ModuleField reads them together as the sv2 supply.
constexpr std::array<Field, 17> FieldsSv2{{
    {8, 1, true},   {10, 1, false}, {11, 1, false}, {12, 1, false}, {13, 1, false},
    {15, 2, false}, {18, 1, false}, {19, 1, true},  {20, 1, true},  {21, 1, true},
    {22, 1, true},  {24, 1, true},  {25, 1, true},  {27, 1, true},  {28, 1, true},
    {29, 1, true},  {30, 1, true},
}};

// In sv1 the supply fields at 22 and 26 are three characters wide each, which matches the
// three-character SupplyCodes entries.
constexpr std::array<Field, 11> FieldsSv1{{
    {8, 1, true},   {10, 1, false}, {11, 1, false}, {12, 1, false}, {13, 1, false},
    {15, 2, false}, {18, 1, false}, {19, 1, true},  {20, 1, true},  {22, 3, true},
    {26, 3, true},
}};

} // namespace

QString DefaultCode(Style aStyle)
{
    // Each default must fit in Capacity, because the constructor puts it straight into the buffer.
    return aStyle == sv2 ? QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX")
                         : QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220");
}

const QStringList& PanelCodes()
{
    static const QStringList codes = Chars("XPS");
    return codes;
}

const QStringList& IOCodes()
{
    static const QStringList codes = Chars("ABCDEFGKPRSTUWX");
    return codes;
}

const QStringList& AnalogIOCodes()
{
    static const QStringList codes = Chars("PRSTUW");
    return codes;
}

const QStringList& CPUCodes()
{
    static const QStringList codes{
        QStringLiteral("XP"), QStringLiteral("YP"), QStringLiteral("XZ"), QStringLiteral("YZ"),
        QStringLiteral("XF"), QStringLiteral("YF"), QStringLiteral("FP"), QStringLiteral("IP"),
        QStringLiteral("FF"), QStringLiteral("IF"), QStringLiteral("JX")};
    return codes;
}

const QStringList& IACodes()
{
    static const QStringList codes = Chars("XABCKGZDEFS");
    return codes;
}

const QStringList& CurrentCodes(Style aStyle)
{
    static const QStringList codesSv2 = Chars("X12567LMNO");
    static const QStringList codesSv1 = Chars("X123456789");
    // Both lists are built on the first call, whichever style is asked for.
    return aStyle == sv2 ? codesSv2 : codesSv1;
}

const QStringList& VoltageCodes(Style aStyle)
{
    static const QStringList codesSv2 = Chars("X1234567");
    static const QStringList codesSv1 = Chars("X134S");
    return aStyle == sv2 ? codesSv2 : codesSv1;
}

const QStringList& Upn1Codes()
{
    static const QStringList codes = Chars("124");
    return codes;
}

const QStringList& Upn2Codes()
{
    static const QStringList codes = Chars("X124");
    return codes;
}

const QStringList& UsnCodes()
{
    // The same list object as Upn2Codes is returned, so the two sets of codes always agree.
    return Upn2Codes();
}

const QStringList& SupplyCodes()
{
    static const QStringList codes{QStringLiteral("024"), QStringLiteral("110"), QStringLiteral("220")};
    return codes;
}

const QStringList& MissingSupplyPairs()
{
    static const QStringList pairs{QStringLiteral("21"), QStringLiteral("41"), QStringLiteral("42")};
    return pairs;
}

Field FieldAt(Style aStyle, int aPos)
{
    // The style picks the table; the position must be the exact start of a field, not a position
    // inside it.
    return aStyle == sv2 ? CodeLayout::FieldAt(FieldsSv2, aPos) : CodeLayout::FieldAt(FieldsSv1, aPos);
}

Field ModuleField(Style aStyle, int aSlot)
{
    switch (aSlot) {
    case 1: return {18, 1, false};
    case 2: return {15, 2, false};
    // Slots 3 to 6 run right to left: slot 3 is position 13 and slot 6 is position 10.
    case 3: case 4: case 5: case 6: return {16 - aSlot, 1, false};
    // The sv2 supply spans Upn1 and Upn2 (24 to 25); the sv1 supply is the three-character field
    // at 22.
    case 7: return aStyle == sv2 ? Field{24, 2, false} : Field{22, 3, false};
    // Callers treat the value-initialized Field as unknown by its width of 0.
    default: return {};
    }
}

} // namespace Layout400
