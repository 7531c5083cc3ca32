// Validation and reconstruction of kVOR200 version codes.
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/CodeRules.h"

using namespace Layout200;
using namespace CodeRules;

namespace {

const QString Family = QStringLiteral("kVOR200");

} // namespace

bool TkVOR200Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion)
{
    if (!CheckLength(aValue, Capacity, aErrors))
        return false;
    bool result = true;
    CheckFamily(aValue, Family, aErrors, result);
    const TVersionBuffer work(Capacity, aValue);
    CheckField(work.Mid(ModulePos, 1), IACodes(), Msg200::WrongIAModule(), aErrors, result);
    CheckField(work.Mid(CurrentPos, 1), CurrentCodes(), Msg200::WrongCurrent(), aErrors, result);
    CheckField(work.Mid(VoltagePos, 1), VoltageCodes(), Msg200::WrongVoltage(), aErrors, result);
    if (!result)
        return false;

    // The separator after the I/O version tells the style: only sv2 has one there.
    if (work.At(StyleMarkPos) == QLatin1Char('-')) {
        aStyleVersion = sv2;
        CheckField(work.Mid(VersionPos, 1), IOVersionCodes(), Msg200::WrongIOVersion(), aErrors, result);
        CheckField(work.Mid(SupplyPosSv2, 1), SupplyCodes(sv2), Msg200::WrongUpn(), aErrors, result);
    } else {
        aStyleVersion = sv1;
        CheckField(work.Mid(VersionPos, 3), SupplyCodes(sv1), Msg200::WrongUpn(), aErrors, result);
    }
    return result;
}

QString TkVOR200Modules::ReconstructVersion(const QString& aValue)
{
    const QStringList parts = PartsToRepair(aValue, Family, QStringLiteral("-"), 2);
    if (parts.isEmpty())
        return aValue;

    QString module, ioVersion, supply;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (module.isEmpty() && part.size() == 3 && InSet(part.left(1), IACodes()))
            module = part;
        else if (supply.isEmpty() && part.size() == 3 && InSet(part, SupplyCodes(sv1)))
            supply = ShortSupplyOf(part);
        else if (ioVersion.isEmpty() && part.size() == 1 && InSet(part, IOVersionCodes()))
            ioVersion = part;
        else if (supply.isEmpty() && part.size() == 1 && InSet(part, SupplyCodes(sv2)))
            supply = part;
    }
    if (module.isEmpty())
        module = QStringLiteral("A51");
    if (ioVersion.isEmpty())
        ioVersion = QStringLiteral("A");
    if (supply.isEmpty())
        supply = module.startsWith(QLatin1Char('T')) ? QStringLiteral("4") : QStringLiteral("2");
    return QStringList{Family, module, ioVersion, supply}.join(QLatin1Char('-'));
}
