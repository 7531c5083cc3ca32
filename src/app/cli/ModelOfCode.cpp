/*
 * Turns command-line text into model objects and checked numbers: a version code into a model of
 * its family and style, a "--style" text into 0 or 1, a slot argument into a slot number, and a
 * slot into its module menu filter. Every rejected input becomes a UsageError. An invalid code is
 * validated a second time only to gather its messages for the error text.
 */
#include "app/cli/ModelOfCode.h"

#include "app/cli/Cli.h"
#include "families/kVORFamilies.h"
#include "model/Messages.h"

namespace Cli {

// Validation runs again here with a message list. The error holds the code on its first line, then
// each marked message as plain text, joined with newlines.
void RaiseInvalidCode(const QString& aCode)
{
    TStrings errors;
    QString family;
    int style = 0;
    TkVORFamilies::ValidateVersion(aCode, &errors, family, style);
    QStringList lines{Texts::tr("nieprawidłowy kod wersji '%1'").arg(aCode)};
    for (const QString& message : MsgKind::Marked(errors))
        lines.append(PlainText(message));
    throw UsageError(lines.join(QLatin1Char('\n')));
}

std::unique_ptr<TkVORModules> ModelOfCode(const QString& aCode, std::optional<int> aStyleVersion)
{
    // What validate takes, every command takes: the family name in any letter case.
    const QString code = TkVORFamilies::WithFamilySpelling(aCode);
    QString family;
    // A family whose code decides its style version overwrites the one asked for.
    int style = aStyleVersion.value_or(0);
    // No message list is passed on this first validation; messages are gathered only when it
    // fails, by RaiseInvalidCode.
    if (!TkVORFamilies::ValidateVersion(code, nullptr, family, style))
        RaiseInvalidCode(code);
    // The family and style both come out of validation, so the instance matches the code; the code
    // is set on it afterwards.
    std::unique_ptr<TkVORModules> model = TkVORFamilies::CreateInstance(family, style);
    model->SetVersion(code);
    return model;
}

int StyleVersionArgument(const QString& aText, const char* aCommand)
{
    // Only the exact texts pass, so " 1" or "01" is rejected.
    if (aText != QLatin1StringView("0") && aText != QLatin1StringView("1"))
        throw UsageError(Texts::tr("%1: --style przyjmuje 0 lub 1 (kVOR600: dwie lub trzy kasety)").arg(QLatin1StringView(aCommand)));
    return aText.toInt();
}

int SlotOfArgument(TkVORModules& aModel, const QString& aSlot)
{
    // "3" becomes "X3", while "X3" is passed on unchanged.
    const QString id = aSlot.startsWith(QLatin1Char('X')) ? aSlot : QLatin1Char('X') + aSlot;
    return aModel.SlotOf(id);
}

QString ModuleFilterOfSlot(TkVORModules& aModel, int aSlot)
{
    QString group, code;
    // Only the group part of the slot's module ID is used; the code part is dropped.
    TkVORModules::DecomposeModuleID(aModel.ModuleID(aSlot), group, code);
    return QStringLiteral("module.") + group;
}

} // namespace Cli
