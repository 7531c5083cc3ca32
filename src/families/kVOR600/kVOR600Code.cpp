// The kVOR600 version code: its fields, validation and reconstruction.
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/CodeRules.h"
#include "model/Errors.h"
#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"

namespace {

// The positions the version symbol has fields for; every other position is fixed.
bool IsFieldPosition(int aPos)
{
    return aPos == 8 || (aPos >= 10 && aPos <= 12) || aPos == 14 || aPos == 15 || (aPos >= 17 && aPos <= 27)
           || aPos == 29 || aPos == 31 || aPos == 32;
}

const QString FamilyName = QStringLiteral("kVOR600");

// The character at aPos of a code, as the messages show it.
QString FoundAt(const QString& aCode, int aPos)
{
    return aCode.mid(aPos, 1).toUpper();
}

// A user's value the rack needs, read from the code alone: the counts beside it tell whether a
// module that needs it is there.
void CheckValueChosen(const QString& aCode, int aPos, const QString& aFieldID, const QString& aPattern, TStrings* aErrors)
{
    const QStringList chosen = TkVOR600Modules::ChosenCodesOf(aFieldID);
    if (!CodeRules::InSet(FoundAt(aCode, aPos), chosen))
        MsgKind::AddWarning(aErrors, FormatMsg(aPattern, {Msg::LineBreak, FoundAt(aCode, aPos), CodeRules::Joined(chosen)}));
}

// Warnings of a code that passed: binary-input modules without their control voltage, a supply
// without its voltage.
void CheckValuesChosen(const QString& aCode, TStrings* aErrors)
{
    // Only a count the code states (a letter or a digit other than 0) says that binary-input
    // modules are there.
    const QChar binaryInputModules = aCode.at(Rack600::QBICountPos);
    if (binaryInputModules.isLetterOrNumber() && binaryInputModules != u'0')
        CheckValueChosen(aCode, Rack600::ControlVoltagePos, QStringLiteral("value.QBI.15"), Msg600::MissingControlVoltage(), aErrors);
    if (CodeRules::InSet(FoundAt(aCode, Rack600::SupplyConfigPos), TkVOR600Modules::ChosenCodesOf(QStringLiteral("value.Upn.31"))))
        CheckValueChosen(aCode, Rack600::SupplyVoltagePos, QStringLiteral("value.Upn.32"), Msg600::MissingSupplyVoltage(), aErrors);
}

} // namespace

QString TkVOR600Modules::Version() const
{
    return FVersion.Mid(0, Rack600::CodeLength);
}

void TkVOR600Modules::SetVersion(const QString& aValue)
{
    int style = 0;
    if (ValidateVersion(aValue, nullptr, style))
        FVersion.Assign(CodeRules::UpperFields(aValue.left(Rack600::CodeLength)));
}

int TkVOR600Modules::ValuePositionOf(const QString& aID) const
{
    const int pos = Ids::DecomposeValueID(aID).pos;
    if (!IsFieldPosition(pos))
        throw EkVORError(FormatMsg(Msg::InvalidValueID(), {aID}));
    return pos;
}

QString TkVOR600Modules::GetValueOf(const QString& aID) const
{
    return FVersion.Upper(ValuePositionOf(aID), 1);
}

void TkVOR600Modules::SetValueOf(const QString& aID, const QString& aValue)
{
    const int pos = ValuePositionOf(aID);
    if (!aValue.isEmpty())
        FVersion.Set(pos, aValue.at(0).toUpper());
}

QString TkVOR600Modules::GetVersionOf(const QString& aID) const
{
    const int pos = Ids::PositionAfterLastDot(aID, -1);
    if (!IsFieldPosition(pos))
        throw EkVORError(FormatMsg(Msg::InvalidVersionCharID(), {aID}));
    return FVersion.Upper(pos, 1);
}

bool TkVOR600Modules::ValidateVersion(const QString& aValue, TStrings* aErrors, int& /*aStyleVersion*/)
{
    QString message;
    if (aValue.size() > Rack600::CodeLength)
        message = Msg::VersionTooLong();
    else if (aValue.size() < Rack600::CodeLength)
        message = Msg600::VersionTooShort();
    else if (!aValue.startsWith(FamilyName))
        message = FormatMsg(Msg::WrongFamilyCode(),
                            {Msg::LineBreak, aValue.left(FamilyTable::NameLength), FamilyName});
    if (message.isEmpty()) {
        CheckValuesChosen(aValue, aErrors);
        return true;
    }
    if (aErrors)
        aErrors->Add(message);
    return false;
}

void TkVOR600Modules::CheckModuleValues(TStrings& aMessages) const
{
    // Which current module a type position belongs to is known only from the module numbers in the rack.
    const QStringList chosen = ChosenCodesOf(QStringLiteral("value.QIC.18"));
    int slot = 0;
    while (GetNextSlot(slot)) {
        const TkVOR600ModuleConfig module = ConfigModule(slot);
        if (Ids::DecomposeModuleID(module.ID).code != QLatin1StringView("QIC-40"))
            continue;
        const int number = module.number;
        if (number < 1 || number > Rack600::LastTypedCurrentModule)
            continue;
        const QString found = FoundAt(Version(), Rack600::CurrentTypeBase + number);
        if (!CodeRules::InSet(found, chosen))
            MsgKind::AddWarning(&aMessages, FormatMsg(Msg600::MissingCurrentType(),
                                                      {module.name, slot, Msg::LineBreak, found, CodeRules::Joined(chosen)}));
    }
}

// Repairs a stored code field by field, by the position of each field between separators.
QString TkVOR600Modules::ReconstructVersion(const QString& aValue)
{
    const QStringList parts = CodeRules::PartsToRepair(aValue, FamilyName, QStringLiteral("- "), 3);
    if (parts.isEmpty())
        return aValue;
    const auto part = [&parts](int aIndex) { return aIndex < parts.size() ? parts.at(aIndex) : QString(); };
    const auto exists = [&parts](int aIndex) { return aIndex < parts.size(); };

    const QString panel = QStringList{"W", "P", "S"}.contains(part(1)) ? part(1) : QStringLiteral("W");
    const QString outputs = part(2).size() == 3 ? part(2) : QStringLiteral("000");
    const QString inputs = exists(3) && part(3).size() == 2 ? part(3) : QStringLiteral("00");
    QString analog = part(4);
    if (analog.size() < 11)
        analog += QString(11 - analog.size(), u'X');
    const QString iec = exists(5) && QStringList{"X", "Y", "J"}.contains(part(5)) ? part(5) : QStringLiteral("X");
    const QString supply = exists(6) && part(6).size() == 2 ? part(6) : QStringLiteral("22");
    return QStringList{FamilyName, panel, outputs, inputs, analog, iec, supply}.join(u'-');
}
