// Validation and reconstruction of kVOR300 version codes.
#include "families/kVOR300/kVOR300Messages.h"
#include "families/kVOR300/kVOR300Modules.h"

#include "model/CodeRules.h"
#include "model/Format.h"

using namespace Layout300;
using namespace CodeRules;

namespace {

const QString Family = QStringLiteral("kVOR300");

} // namespace

bool TkVOR300Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& /*aStyleVersion*/)
{
    if (!CheckLength(aValue, Capacity, aErrors))
        return false;
    bool result = true;
    CheckFamily(aValue, Family, aErrors, result);
    const TVersionBuffer work(Capacity, aValue);
    CheckField(work.Mid(ModulePos, 1), ModuleCodes(), Msg300::WrongIOModule(), aErrors, result);
    CheckField(work.Mid(CurrentPos, 1), CurrentCodes(), Msg300::WrongCurrent(), aErrors, result);
    CheckField(work.Mid(VoltagePos, 1), VoltageCodes(), Msg300::WrongVoltage(), aErrors, result);
    CheckField(work.Mid(SupplyPos, SupplyWidth), SupplyCodes(), Msg300::WrongUpn(), aErrors, result);
    // The analog module D that I/O module D brings takes only some current codes; the description
    // refuses the others with this message.
    const QString analog = AnalogCodeOf(work.Upper(ModulePos, 1));
    const QString current = work.Upper(CurrentPos, 1);
    if (result && analog == QLatin1StringView("D") && !InSet(current, CurrentCodesOfAnalogD())) {
        if (aErrors)
            aErrors->Add(FormatMsg(Msg300::IllegalCombination(), {analog, current}));
        result = false;
    }
    return result;
}

QString TkVOR300Modules::ReconstructVersion(const QString& aValue)
{
    const QStringList parts = PartsToRepair(aValue, Family, QStringLiteral("-"), 2);
    if (parts.isEmpty())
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
    // An older code may pair I/O module D with a current code its analog module cannot take.
    if (AnalogCodeOf(module.left(1)) == QLatin1StringView("D"))
        module.replace(1, 1, CurrentCodeForAnalogD(module.mid(1, 1)));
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
