/*
 * The kVOR300 code tables that validation, reconstruction, the catalogue and the description all
 * read. Each code list is a function-local static, built on its first call and returned by
 * reference. FieldAt hands its table of positions and widths to CodeLayout to find the field that
 * starts at a position.
 */
#include "families/kVOR300/kVOR300Layout.h"

#include "model/CodeRules.h"

#include <array>

namespace Layout300 {

// In "kVOR300-C51-220", position 8 holds "C", 9 holds "5", 10 holds "1", and 12 to 14 hold "220":
// 15 characters, equal to Capacity.
QString DefaultCode()
{
    return QStringLiteral("kVOR300-C51-220");
}

const QStringList& ModuleCodes()
{
    static const QStringList codes{"A", "B", "C", "D"};
    return codes;
}

const QStringList& CurrentCodes()
{
    static const QStringList codes{"1", "2", "3", "4", "5", "6", "7", "9", "L", "M", "N", "O"};
    return codes;
}

const QStringList& VoltageCodes()
{
    static const QStringList codes{"1", "4"};
    return codes;
}

const QStringList& SupplyCodes()
{
    static const QStringList codes{"024", "048", "060", "110", "220"};
    return codes;
}

const QStringList& CurrentCodesOfAnalogD()
{
    static const QStringList codes{"1", "5", "6", "7"};
    return codes;
}

QString CurrentCodeForAnalogD(const QString& aCurrent)
{
    // An allowed code comes back upper-cased. For the others, "9" gives "5", "2" gives "1" and "L"
    // gives "1".
    if (CodeRules::InSet(aCurrent, CurrentCodesOfAnalogD()))
        return aCurrent.toUpper();
    // The codes that add a residual-current rating keep their phase rating: 4 and 9 are 5 A
    // protection channels; 2, 3 and the coils fall back to 1 A protection channels.
    return CodeRules::InSet(aCurrent, {QStringLiteral("4"), QStringLiteral("9")}) ? QStringLiteral("5")
                                                                                   : QStringLiteral("1");
}

QString AnalogCodeOf(const QString& aIOCode)
{
    // Case-insensitive: "d" gives "D"; any other input, an empty one included, gives "A".
    return aIOCode.compare(QLatin1StringView("D"), Qt::CaseInsensitive) == 0 ? QStringLiteral("D")
                                                                             : QStringLiteral("A");
}

Field FieldAt(int aPos)
{
    constexpr std::array<Field, 4> Fields{{
        {ModulePos, 1, false},
        {CurrentPos, 1, true},
        {VoltagePos, 1, true},
        {SupplyPos, SupplyWidth, true},
    }};
    return CodeLayout::FieldAt(Fields, aPos);
}

} // namespace Layout300
