/*
 * Keeps a kVOR100 device's state as one fixed-width version code in FVersion. Slot modules, the
 * supply value and version symbols are read and written as fields at the Layout100 offsets.
 * SetVersion stores only a code that ValidateVersion accepts, while RestoreVersion assigns without
 * checking. Module changes keep the special pairing, where I/O code V goes with analog "Io".
 * Fields are upper-cased except the analog "Io", whose lower-case o marks that module.
 */
#include "families/kVOR100/kVOR100Modules.h"

#include "model/CodeRules.h"
#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout100;

namespace Layout100 {

QString DefaultCode()
{
    return QStringLiteral("kVOR100-S-I5-220");
}

const QStringList& IOCodes()
{
    static const QStringList codes{"4", "A", "S", "V"};
    return codes;
}

const QStringList& IACodes()
{
    // Io comes last; CombinationFaults offers every code but the last for the A-with-Io fault.
    static const QStringList codes{"I1", "I5", "IS", "U1", "U2", "Io"};
    return codes;
}

const QStringList& SupplyCodes()
{
    // Same order as the catalogue's supply lines.
    static const QStringList codes{"012", "024", "048", "060", "110", "220"};
    return codes;
}

bool IsSpecialIO(QChar aCode)
{
    return aCode.toUpper() == QLatin1Char('V');
}

} // namespace Layout100

// A new device holds "kVOR100-S-I5-220" before any SetVersion.
TkVOR100Modules::TkVOR100Modules()
    : FVersion(Capacity, DefaultCode())
{
}

QString TkVOR100Modules::kVORFamily() const
{
    return QStringLiteral("kVOR100");
}

QString TkVOR100Modules::Version() const
{
    return FVersion.Text();
}

void TkVOR100Modules::SetVersion(const QString& aValue)
{
    // An invalid code leaves the previous version in place without any message; the style value is
    // not used.
    int style = 0;
    if (!ValidateVersion(aValue, nullptr, style))
        return;
    // Kept as the codes are defined: upper case, except the analog code "Io".
    FVersion.Assign(CodeRules::UpperFields(aValue));
    // After upper-casing, the analog field is put back to its canonical spelling, so "IO" becomes
    // "Io" again.
    FVersion.Write(IAPos, CodeRules::Canonical(FVersion.Mid(IAPos, 2), IACodes()));
}

int TkVOR100Modules::SlotCount() const
{
    return 2;
}

int TkVOR100Modules::GetSlotOf(const QString& aID) const
{
    // Any slot other than 1 or 2 raises the invalid-slot error instead of being returned.
    const int slot = TkVORModules::GetSlotOf(aID);
    if (slot != IASlot && slot != IOSlot)
        throw EkVORError(FormatMsg(Msg::InvalidSlotID(), {aID}));
    return slot;
}

bool TkVOR100Modules::IsSpecialVersion() const
{
    return IsSpecialIO(FVersion.At(IOPos));
}

QString TkVOR100Modules::GetModuleID(int aSlot)
{
    switch (aSlot) {
    case IASlot: return QStringLiteral("module.IA.") + GetModuleType(aSlot);
    case IOSlot: return QStringLiteral("module.IO.") + GetModuleType(aSlot);
    default: return {};
    }
}

QString TkVOR100Modules::GetModuleType(int aSlot)
{
    // In the special version both slots report "V-Io", which the catalogue lists for both groups.
    if ((aSlot == IASlot || aSlot == IOSlot) && IsSpecialVersion())
        return SpecialModule;
    switch (aSlot) {
    // The analog code stands as written: "Io" names a module, "IO" none.
    case IASlot: return FVersion.Mid(IAPos, 2);
    // Upper-cased, so a stored "s" reports "S".
    case IOSlot: return FVersion.Upper(IOPos, 1);
    default: return {};
    }
}

void TkVOR100Modules::SetModuleID(int aSlot, const QString& aID)
{
    const QString code = Ids::DecomposeModuleID(aID).code;
    if (aSlot == IASlot) {
        // Choosing the special module on the analog side writes both fields: I/O code V and analog
        // code Io.
        if (code == SpecialModule) {
            FVersion.Set(IOPos, QLatin1Char('V'));
            FVersion.Write(IAPos, SpecialAnalog);
            return;
        }
        // Leaving the special version from the analog side falls back to the I/O module S.
        if (IsSpecialVersion())
            FVersion.Set(IOPos, QLatin1Char('S'));
        // Only the first two characters of the code are used, in their canonical spelling, so
        // "module.IA.I5" writes "I5".
        FVersion.Write(IAPos, CodeRules::Canonical(code.left(2), IACodes()));
    } else if (aSlot == IOSlot && !code.isEmpty()) {
        // An I/O choice writes its first letter upper-cased, and choosing V also forces the analog
        // field to Io.
        FVersion.Set(IOPos, code.at(0).toUpper());
        if (IsSpecialIO(code.at(0)))
            FVersion.Write(IAPos, SpecialAnalog);
    }
}

void TkVOR100Modules::CheckValueID(const QString& aID) const
{
    // Only a value ID at position 13, the supply field, passes; Get and Set raise the
    // invalid-value error for any other.
    if (Ids::DecomposeValueID(aID).pos != SupplyPos)
        throw EkVORError(FormatMsg(Msg::InvalidValueID(), {aID}));
}

QString TkVOR100Modules::GetValueOf(const QString& aID) const
{
    CheckValueID(aID);
    return FVersion.Upper(SupplyPos, SupplyWidth);
}

void TkVOR100Modules::SetValueOf(const QString& aID, const QString& aValue)
{
    CheckValueID(aID);
    // At most three characters are written, upper-cased.
    FVersion.Write(SupplyPos, aValue.left(SupplyWidth).toUpper());
}

QString TkVOR100Modules::GetVersionOf(const QString& aID) const
{
    // The position taken from aID selects the field; any other position raises the invalid
    // version-char error.
    switch (Ids::PositionAfterLastDot(aID, -1)) {
    case IOPos: return FVersion.Upper(IOPos, 1);
    // "Io" keeps its lower-case letter on the version symbol.
    case IAPos: return FVersion.Upper(IAPos, 1) + FVersion.Mid(IAPos + 1, 1);
    case SupplyPos: return FVersion.Upper(SupplyPos, SupplyWidth);
    default: throw EkVORError(FormatMsg(Msg::InvalidVersionCharID(), {aID}));
    }
}

bool TkVOR100Modules::StyleVersions(TStrings& aStrings) const
{
    // The family has one code style, so the list is left empty and false is returned.
    aStrings.Clear();
    return false;
}
