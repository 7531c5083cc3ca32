// Validation and reconstruction of kVOR200 version codes.
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/CodeRules.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout200;
using namespace CodeRules;

namespace {

// Checked as the code's prefix during validation and used as the first part of every rebuilt code.
const QString Family = QStringLiteral("kVOR200");

} // namespace

bool TkVOR200Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion)
{
    // A wrong length stops here, because every later check reads fixed positions in a 15-character
    // code.
    if (!CheckLength(aValue, Capacity, aErrors))
        return false;
    bool result = true;
    CheckFamily(aValue, Family, aErrors, result);
    const TVersionBuffer work(Capacity, aValue);
    CheckField(work.Mid(ModulePos, 1), IACodes(), Msg200::WrongIAModule(), aErrors, result);
    CheckField(work.Mid(CurrentPos, 1), CurrentCodes(), Msg200::WrongCurrent(), aErrors, result);
    CheckField(work.Mid(VoltagePos, 1), VoltageCodes(), Msg200::WrongVoltage(), aErrors, result);
    // A bad family, module, current or voltage stops before the style is read, so the combination
    // checks only ever see codes from the allowed sets.
    if (!result)
        return false;

    // The separator after the I/O version tells the style: only sv2 has one there.
    if (work.At(StyleMarkPos) == QLatin1Char('-')) {
        // kVOR200-A5X-A-2 has '-' at position 13 and is sv2; kVOR200-A5X-220 has '2' there, so it
        // is sv1 and its three digits are checked as one supply code. aStyleVersion is set even
        // when a later check fails.
        aStyleVersion = sv2;
        CheckField(work.Mid(VersionPos, 1), IOVersionCodes(), Msg200::WrongIOVersion(), aErrors, result);
        CheckField(work.Mid(SupplyPosSv2, 1), SupplyCodes(sv2), Msg200::WrongUpn(), aErrors, result);
    } else {
        aStyleVersion = sv1;
        CheckField(work.Mid(VersionPos, 3), SupplyCodes(sv1), Msg200::WrongUpn(), aErrors, result);
    }
    if (!result)
        return false;
    // aErrors may be null, as it is when SetVersion calls this; each fault still clears the
    // result.
    for (const QString& fault : CombinationFaults(work, TkVOR200StyleVersion(aStyleVersion))) {
        if (aErrors)
            aErrors->Add(fault);
        result = false;
    }
    return result;
}

// Checks the current, voltage and, in sv2 only, I/O-version fields against the rule of the analog
// module; a module without a rule yields no faults. For module B with current 5, rule BH admits
// only X, so one WrongCurrentCombination fault naming B and 5 comes back.
QStringList TkVOR200Modules::CombinationFaults(const TVersionBuffer& aCode, TkVOR200StyleVersion aStyle)
{
    QStringList faults;
    const QChar module = aCode.At(ModulePos).toUpper();
    const ModuleRule* rule = RuleOf(module);
    if (!rule)
        return faults;
    const QString current = Shown(aCode.Upper(CurrentPos, 1));
    const QString voltage = Shown(aCode.Upper(VoltagePos, 1));
    if (!Admits(rule->voltages, aCode.At(VoltagePos)))
        faults.append(FormatMsg(Msg200::WrongVoltageValue(), {voltage}));
    if (!Admits(rule->currents, aCode.At(CurrentPos)))
        faults.append(FormatMsg(Msg200::WrongCurrentCombination(), {QString(module), current}));
    // In sv1 VersionPos holds the first supply digit, so the I/O-version rule applies only to sv2.
    if (aStyle == sv2 && !Admits(rule->versions, aCode.At(VersionPos)))
        faults.append(FormatMsg(Msg200::WrongIOVersion(), {Msg::LineBreak, Shown(aCode.Upper(VersionPos, 1)),
                                                          Joined(CodeLayout::Chars(rule->versions))}));
    return faults;
}

// Builds an sv2-style code from the dash-separated parts of a damaged or sv1 code; when
// PartsToRepair yields nothing, the value is returned unchanged.
QString TkVOR200Modules::ReconstructVersion(const QString& aValue)
{
    const QStringList parts = PartsToRepair(aValue, Family, QStringLiteral("-"), 2);
    if (parts.isEmpty())
        return aValue;

    QString module, ioVersion, supply;
    // Each part fills at most one field, and only the first match for a field counts. A
    // three-digit supply such as 220 is not taken as a module, because 2 is not an IA code.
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
    // Channels and I/O version the analog module cannot have fall back as a new choice of the module
    // would set them, so that an older stored code opens as the device its module names.
    if (const ModuleRule* rule = RuleOf(module.at(0))) {
        // For parts B5X and 220, the module keeps B. Its 5 falls back to X because rule BH admits
        // only X. The supply 220 becomes 2, giving kVOR200-BXX-A-2.
        const auto admitted = [](QChar aCode, const char* aAdmitted) {
            return Admits(aAdmitted, aCode) ? aCode : Fallback(aAdmitted);
        };
        module[1] = admitted(module.at(1), rule->currents);
        module[2] = admitted(module.at(2), rule->voltages);
        ioVersion = admitted(ioVersion.at(0), rule->versions);
    }
    return QStringList{Family, module, ioVersion, supply}.join(QLatin1Char('-'));
}
