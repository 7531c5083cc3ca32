// Validation and reconstruction of kVOR200 version codes.
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/CodeRules.h"
#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout200;
using CodeRules::AddFieldError;
using CodeRules::InSet;

namespace {

const QString Family = QStringLiteral("kVOR200");

// Checks one field of the work area; a failure adds its message and clears aResult.
void CheckField(const TVersionBuffer& aWork, int aPos, int aWidth, const QStringList& aAllowed,
                const QString& aPattern, TStrings* aErrors, bool& aResult)
{
    const QString found = aWork.Mid(aPos, aWidth);
    if (!InSet(found, aAllowed)) {
        AddFieldError(aErrors, aPattern, found, aAllowed);
        aResult = false;
    }
}

} // namespace

bool TkVOR200Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion)
{
    if (aValue.isEmpty() || aValue.size() > Capacity) {
        if (aErrors)
            aErrors->Add(Msg::VersionTooLong());
        return false;
    }
    bool result = true;
    if (!aValue.startsWith(Family)) {
        if (aErrors)
            aErrors->Add(FormatMsg(Msg::WrongFamilyCode(),
                                   {Msg::LineBreak, CodeRules::Shown(aValue.left(FamilyTable::NameLength)), Family}));
        result = false;
    }
    const TVersionBuffer work(Capacity, aValue);
    CheckField(work, ModulePos, 1, IACodes(), Msg200::WrongIAModule(), aErrors, result);
    CheckField(work, CurrentPos, 1, CurrentCodes(), Msg200::WrongCurrent(), aErrors, result);
    CheckField(work, VoltagePos, 1, VoltageCodes(), Msg200::WrongVoltage(), aErrors, result);
    if (!result)
        return false;

    // The separator after the I/O version tells the style: only sv2 has one there.
    if (work.At(StyleMarkPos) == QLatin1Char('-')) {
        aStyleVersion = sv2;
        CheckField(work, VersionPos, 1, IOVersionCodes(), Msg200::WrongIOVersion(), aErrors, result);
        CheckField(work, SupplyPosSv2, 1, SupplyCodes(sv2), Msg200::WrongUpn(), aErrors, result);
    } else {
        aStyleVersion = sv1;
        CheckField(work, VersionPos, 3, SupplyCodes(sv1), Msg200::WrongUpn(), aErrors, result);
    }
    return result;
}

QString TkVOR200Modules::ReconstructVersion(const QString& aValue)
{
    if (!aValue.startsWith(Family))
        return aValue;
    const QStringList parts = aValue.toUpper().split(QLatin1Char('-'));
    if (parts.size() < 2)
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
