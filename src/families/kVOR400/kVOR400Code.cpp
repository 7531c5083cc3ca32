// Validation and reconstruction of kVOR400 version codes.
#include "families/kVOR400/kVOR400Messages.h"
#include "families/kVOR400/kVOR400Modules.h"

#include "model/CodeRules.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout400;
using namespace CodeRules;

namespace {

const QString Family = QStringLiteral("kVOR400");

void CheckNumberedField(const TVersionBuffer& aWork, int aPos, int aNumber, const QStringList& aAllowed,
                        const QString& aPattern, TStrings* aErrors, bool& aResult)
{
    const QString found = aWork.Mid(aPos, 1);
    if (!InSet(found, aAllowed)) {
        AddFieldError(aErrors, aPattern, aNumber, found, aAllowed);
        aResult = false;
    }
}

void CheckIOModules(const TVersionBuffer& aWork, TStrings* aErrors, bool& aResult)
{
    for (int pos = 10; pos <= 13; ++pos) {
        CheckField(aWork.Mid(pos, 1), IOCodes(), Msg400::WrongIOModule(), aErrors, aResult);
        // A K module is two positions wide: the slot to its left has to be empty.
        if (aWork.At(pos).toUpper() == QLatin1Char('K') && (pos == 10 || aWork.At(pos - 1).toUpper() != QLatin1Char('X')))
            MsgKind::AddWarning(aErrors, FormatMsg(Msg400::KModuleTwoPositions(), {Msg::LineBreak}));
        if (pos >= 12 && InSet(aWork.Mid(pos, 1), AnalogIOCodes()))
            MsgKind::AddWarning(aErrors, FormatMsg(Msg400::AnalogModuleSlot(), {CodeRules::Joined(AnalogIOCodes())}));
    }
}

void CheckSv1Values(const TVersionBuffer& aWork, TStrings* aErrors, bool& aResult)
{
    CheckField(aWork.Mid(19, 1), CurrentCodes(sv1), Msg400::WrongCurrent(), aErrors, aResult);
    CheckField(aWork.Mid(20, 1), VoltageCodes(sv1), Msg400::WrongVoltage(), aErrors, aResult);
    CheckField(aWork.Mid(22, 3), SupplyCodes(), Msg400::WrongUpn(), aErrors, aResult);
    CheckField(aWork.Mid(26, 3), SupplyCodes(), Msg400::WrongUsn(), aErrors, aResult);
}

// X stands for "no module" in a control-voltage field: beside a binary I/O module it is a value
// not chosen yet. The code stays valid (the editor leaves it so after every module choice), but
// the module cannot be ordered or described that way.
void CheckControlVoltagesChosen(const TVersionBuffer& aWork, TStrings* aErrors)
{
    QStringList chosen = UsnCodes();
    chosen.removeAll(QStringLiteral("X"));
    for (int slot = 3; slot <= 6; ++slot) {
        const QString module = aWork.Upper(ModuleField(sv2, slot).pos, 1);
        const QString voltage = aWork.Upper(UsnPositionOfSlot(slot), 1);
        if (module == QLatin1StringView("X") || InSet(module, AnalogIOCodes()) || voltage != QLatin1StringView("X"))
            continue;
        MsgKind::AddWarning(aErrors, FormatMsg(Msg400::MissingUsn(), {slot - 2, module, Msg::LineBreak, voltage, Joined(chosen)}));
    }
}

void CheckSv2Values(const TVersionBuffer& aWork, TStrings* aErrors, bool& aResult)
{
    for (int k = 1; k <= 3; ++k)
        CheckNumberedField(aWork, 18 + k, k, CurrentCodes(sv2), Msg400::WrongCurrentNumbered(), aErrors, aResult);
    CheckField(aWork.Mid(22, 1), VoltageCodes(sv2), Msg400::WrongVoltage(), aErrors, aResult);
    CheckField(aWork.Mid(24, 1), Upn1Codes(), Msg400::WrongUpn1(), aErrors, aResult);
    CheckField(aWork.Mid(25, 1), Upn2Codes(), Msg400::WrongUpn2(), aErrors, aResult);
    for (int pos = 27; pos <= 30; ++pos)
        CheckNumberedField(aWork, pos, 31 - pos, UsnCodes(), Msg400::WrongUsnNumbered(), aErrors, aResult);
    CheckControlVoltagesChosen(aWork, aErrors);
}

bool AllIn(const QString& aText, const QStringList& aAllowed)
{
    for (const QChar c : aText)
        if (!InSet(QString(c), aAllowed))
            return false;
    return true;
}

} // namespace

bool TkVOR400Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& aStyleVersion)
{
    if (!CheckLength(aValue, ValidatedLength, aErrors))
        return false;
    bool result = true;
    CheckFamily(aValue, Family, aErrors, result);
    const TVersionBuffer work(ValidatedLength, aValue);
    CheckField(work.Mid(8, 1), PanelCodes(), Msg400::WrongPanel(), aErrors, result);
    CheckIOModules(work, aErrors, result);
    CheckField(work.Mid(15, 2), CPUCodes(), Msg400::WrongCPUModule(), aErrors, result);
    CheckField(work.Mid(18, 1), IACodes(), Msg400::WrongIAModule(), aErrors, result);
    if (!result)
        return false;

    // The length of the IA group tells the style: three characters sv1, five sv2.
    const QStringList groups = aValue.split(QLatin1Char('-'));
    if (groups.size() < 5)
        return false;
    const qsizetype iaLength = groups.at(4).size();
    if (iaLength == 3) {
        aStyleVersion = sv1;
        CheckSv1Values(work, aErrors, result);
    } else if (iaLength == 5) {
        aStyleVersion = sv2;
        CheckSv2Values(work, aErrors, result);
    } else {
        return false;
    }
    // Nothing may follow the last field: a code has exactly its style's length.
    if (aValue.size() > DefaultCode(Style(aStyleVersion)).size()) {
        if (aErrors)
            aErrors->Add(Msg::VersionTooLong());
        return false;
    }
    // Each field is allowed; the IA module must also take the channels (the description says
    // which combinations it cannot phrase).
    if (result) {
        if (const auto fault = IADescriptionFault(work, TkVOR400StyleVersion(aStyleVersion))) {
            if (aErrors)
                aErrors->Add(*fault);
            result = false;
        }
    }
    return result;
}

QString TkVOR400Modules::ReconstructVersion(const QString& aValue)
{
    const QStringList parts = PartsToRepair(aValue, Family, QStringLiteral("- "), 3);
    if (parts.isEmpty())
        return aValue;

    QString panel, io, cpu, ia, upn, usn;
    bool longIA = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const qsizetype length = part.size();
        if (panel.isEmpty() && length == 1 && InSet(part, PanelCodes())) {
            panel = part;
        } else if (io.isEmpty() && length == 4) {
            if (AllIn(part, IOCodes()))
                io = part;
        } else if (cpu.isEmpty() && length == 2 && InSet(part, CPUCodes())) {
            cpu = part;
        } else if (ia.isEmpty() && (length == 3 || length == 5) && InSet(part.left(1), IACodes())) {
            ia = part;
            longIA = length == 5;
        } else if (upn.isEmpty() && !longIA) {
            if (length == 3 && InSet(part, SupplyCodes()))
                upn = part;
        } else if (upn.isEmpty() && longIA) {
            if (length == 2) {
                if (InSet(part.left(1), Upn1Codes()))
                    upn += part.at(0);
                if (InSet(part.mid(1, 1), Upn2Codes()))
                    upn += part.at(1);
            }
        } else if (usn.isEmpty() && !longIA) {
            if (length == 3 && InSet(part, SupplyCodes()))
                usn = part;
        } else if (usn.isEmpty() && longIA) {
            if (length == 1 && InSet(part, UsnCodes())) {
                // One control voltage for all: every fitted I/O module gets it.
                for (const QChar module : io)
                    usn += module == QLatin1Char('X') ? QStringLiteral("X") : part;
            } else if (length == 4 && AllIn(part, UsnCodes())) {
                usn = part;
            }
        }
    }
    auto orDefault = [](const QString& aGroup, const char* aDefault) {
        return aGroup.isEmpty() ? QString::fromLatin1(aDefault) : aGroup;
    };
    const auto joined = [&] {
        return QStringList{Family, orDefault(panel, "P"), orDefault(io, "XXXX"), orDefault(cpu, "XP"),
                           orDefault(ia, "XXX"), orDefault(upn, "220"), orDefault(usn, "220")}
            .join(QLatin1Char('-'));
    };
    // An older code of the three-character style may pair its IA module with a current type the
    // module cannot take; it opens without a current type rather than not at all.
    if (ia.size() == 3 && IADescriptionFault(TVersionBuffer(ValidatedLength, joined()), sv1))
        ia[1] = QLatin1Char('X');
    return joined();
}

QString TkVOR400Modules::ModuleTypeSV2(const QString& aVersion, int aSlot)
{
    const Field field = ModuleField(sv2, aSlot);
    return field.width ? aVersion.mid(field.pos, field.width).toUpper() : QString();
}

QString TkVOR400Modules::ModuleTypeSV1(const QString& aVersion, int aSlot)
{
    const Field field = ModuleField(sv1, aSlot);
    return field.width ? aVersion.mid(field.pos, field.width).toUpper() : QString();
}
