// Validation and reconstruction of kVOR100 version codes.
#include "families/kVOR100/kVOR100Messages.h"
#include "families/kVOR100/kVOR100Modules.h"

#include "model/CodeRules.h"

using namespace Layout100;
using namespace CodeRules;

namespace {

// The family prefix handed to CheckFamily and PartsToRepair, and the first part of every
// reconstructed code.
const QString Family = QStringLiteral("kVOR100");

} // namespace

bool TkVOR100Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& /*aStyleVersion*/)
{
    // A failed length check returns at once, because the field offsets below assume a code of
    // Capacity characters.
    if (!CheckLength(aValue, Capacity, aErrors))
        return false;
    // The later checks run on after a fault so that aErrors collects every message, while result
    // turns false on the first one.
    bool result = true;
    CheckFamily(aValue, Family, aErrors, result);
    const TVersionBuffer work(Capacity, aValue);
    CheckField(work.Mid(IOPos, 1), IOCodes(), Msg100::WrongIOModule(), aErrors, result);
    CheckField(work.Mid(IAPos, 2), IACodes(), Msg100::WrongIAModule(), aErrors, result);
    // Combination faults clear result even when aErrors is null.
    for (const QString& fault : CombinationFaults(work)) {
        if (aErrors)
            aErrors->Add(fault);
        result = false;
    }
    CheckField(work.Mid(SupplyPos, SupplyWidth), SupplyCodes(), Msg100::WrongUpn(), aErrors, result);
    return result;
}

QStringList TkVOR100Modules::CombinationFaults(const TVersionBuffer& aCode)
{
    // The analog code "Io" in any letter case: "IO" or "io" in a code names the same module.
    const QChar io = aCode.At(IOPos);
    const QString analog = aCode.Mid(IAPos, 2);
    const bool analogIsIo = analog.compare(SpecialAnalog, Qt::CaseInsensitive) == 0;
    TStrings faults;
    // V with any analog code but Io offers only Io. A with Io offers every analog code except the
    // last, which is Io.
    if (IsSpecialIO(io) && !analogIsIo)
        AddFieldError(&faults, Msg100::WrongCombination(), analog, {SpecialAnalog});
    if (io.toUpper() == QLatin1Char('A') && analogIsIo)
        AddFieldError(&faults, Msg100::WrongCombination(), analog, IACodes().mid(0, IACodes().size() - 1));
    return faults.Texts();
}

QString TkVOR100Modules::ReconstructVersion(const QString& aValue)
{
    // An empty list means the value cannot be repaired, and it is returned unchanged. The loop
    // starts at index 1, past the family part.
    const QStringList parts = PartsToRepair(aValue, Family, QStringLiteral("-"), 2);
    if (parts.isEmpty())
        return aValue;

    QString io, analog, supply;
    // Each field takes the first part of its length found in its code set, and later matches and
    // unknown parts are dropped: "kVOR100-X-S-I5" yields S and I5 and then the default supply,
    // giving "kVOR100-S-I5-220".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (io.isEmpty() && part.size() == 1 && InSet(part, IOCodes()))
            io = part;
        else if (analog.isEmpty() && part.size() == 2 && InSet(part, IACodes()))
            analog = Canonical(part, IACodes()); // the parts were upper-cased: "IO" is "Io"
        else if (supply.isEmpty() && part.size() == SupplyWidth && InSet(part, SupplyCodes()))
            supply = part;
    }
    // Missing fields take the default code's S and I5; a code with only "110" recognised becomes
    // "kVOR100-S-I5-110".
    if (analog.isEmpty())
        analog = QStringLiteral("I5");
    if (io.isEmpty())
        io = QStringLiteral("S");
    // The special version defaults to the lowest supply.
    if (supply.isEmpty())
        supply = IsSpecialIO(io.at(0)) ? QStringLiteral("012") : QStringLiteral("220");
    return QStringList{Family, io, analog, supply}.join(QLatin1Char('-'));
}
