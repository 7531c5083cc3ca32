// Validation and reconstruction of kVOR300 version codes.
#include "families/kVOR300/kVOR300Messages.h"
#include "families/kVOR300/kVOR300Modules.h"

#include "model/CodeRules.h"
#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout300;
using CodeRules::InSet;

namespace {

const QString Family = QStringLiteral("kVOR300");

// Checks one field of the work area; a failure adds its message and clears aResult.
void CheckField(const TVersionBuffer& aWork, int aPos, int aWidth, const QStringList& aAllowed,
                const QString& aPattern, TStrings* aErrors, bool& aResult)
{
    const QString found = aWork.Mid(aPos, aWidth);
    if (!InSet(found, aAllowed)) {
        CodeRules::AddFieldError(aErrors, aPattern, found, aAllowed);
        aResult = false;
    }
}

} // namespace

bool TkVOR300Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& /*aStyleVersion*/)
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
    CheckField(work, ModulePos, 1, ModuleCodes(), Msg300::WrongIOModule(), aErrors, result);
    CheckField(work, CurrentPos, 1, CurrentCodes(), Msg300::WrongCurrent(), aErrors, result);
    CheckField(work, VoltagePos, 1, VoltageCodes(), Msg300::WrongVoltage(), aErrors, result);
    CheckField(work, SupplyPos, SupplyWidth, SupplyCodes(), Msg300::WrongUpn(), aErrors, result);
    return result;
}

QString TkVOR300Modules::ReconstructVersion(const QString& aValue)
{
    if (!aValue.startsWith(Family))
        return aValue;
    const QStringList parts = aValue.toUpper().split(QLatin1Char('-'));
    if (parts.size() < 2)
        return aValue;

    // Each part fills the first field, in the code's order, that is still empty and takes it.
    QString module, supply;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (module.isEmpty() && part.size() == 3 && InSet(part.left(1), ModuleCodes()))
            module = part;
        else if (supply.isEmpty() && InSet(part, SupplyCodes()))
            supply = part;
    }
    if (module.isEmpty())
        module = QStringLiteral("C51");
    if (supply.isEmpty())
        supply = QStringLiteral("220");
    return QStringList{Family, module, supply}.join(QLatin1Char('-'));
}

QString TkVOR300Modules::ModuleTypeSV1(const QString& aVersion, int aSlot)
{
    const QString ioCode = aVersion.mid(ModulePos, 1).toUpper();
    switch (aSlot) {
    case AnalogSlot: return AnalogCodeOf(ioCode);
    case IOSlot: return ioCode;
    default: return {};
    }
}
