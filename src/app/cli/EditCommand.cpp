// edit: the module and value choices of the version symbol applied to a code in order, each
// as the editor offers it.
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "families/kVORFamilies.h"

namespace Cli {

namespace {

bool IsSlotNumber(const QString& aText)
{
    if (aText.isEmpty())
        return false;
    for (const QChar c : aText)
        if (!c.isDigit())
            return false;
    return true;
}

// A module choice: only a module the slot's menu offers, and enabled there, can be picked.
void ChooseModule(TCliDrawing& aDrawing, const QString& aSlot, const QString& aModuleID)
{
    TkVORModules& aModel = *aDrawing.model;
    const int slot = SlotOfArgument(aModel, aSlot);
    bool enabled = false;
    if (!aDrawing.available.contains(aModuleID) || !aModel.CanSelectModule(aModuleID, ModuleFilterOfSlot(aModel, slot), enabled))
        throw UsageError(QStringLiteral("module '%1' is not offered for slot X%2").arg(aModuleID).arg(slot));
    if (!enabled)
        throw UsageError(QStringLiteral("module '%1' cannot be chosen for slot X%2 in this code").arg(aModuleID).arg(slot));
    Drawing::ChooseModule(aModel, aDrawing.plate, slot, aModuleID);
}

// A value choice: ENTRY is an entry of the field's list, whole or by its leading code.
void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aField, const QString& aEntry)
{
    aModel.ValueOf(aField); // raises for an identifier that is not a value field
    TStrings values;
    QString prompt;
    aModel.GetValuesOf(aField, values, prompt);
    for (const QString& text : values.Texts()) {
        const QString code = text.section(QStringLiteral(" - "), 0, 0);
        if (text != aEntry && code.compare(aEntry, Qt::CaseInsensitive) != 0)
            continue;
        bool enabled = true;
        if (!aModel.CanSelectValue(aField, text, enabled) || !enabled)
            throw UsageError(QStringLiteral("entry '%1' of %2 cannot be chosen in this code").arg(text, aField));
        Drawing::ChooseValue(aModel, aPlate, aField, text);
        return;
    }
    throw UsageError(QStringLiteral("'%1' is no entry of %2").arg(aEntry, aField));
}

} // namespace

int Edit(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 1, 1000, "edit");
    QStringList assignments = aArgs.mid(1);
    std::optional<int> styleVersion;
    if (const qsizetype at = assignments.indexOf(QStringLiteral("--style")); at >= 0) {
        if (at + 1 >= assignments.size())
            throw UsageError(QStringLiteral("edit: --style takes 0 or 1"));
        styleVersion = StyleVersionArgument(assignments.at(at + 1), "edit");
        assignments.remove(at, 2);
    }
    const auto drawing = DrawingOfCode(aArgs.first(), {}, styleVersion);
    TkVORModules* model = drawing->model.get();
    SvgDocument& plate = drawing->plate;
    for (const QString& assignment : assignments) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw UsageError(QStringLiteral("assignment '%1' is neither N=MODULE-ID nor FIELD-ID=ENTRY").arg(assignment));
        const QString target = assignment.left(eq);
        const QString value = assignment.mid(eq + 1);
        if (IsSlotNumber(target))
            ChooseModule(*drawing, target, value);
        else
            ChooseValue(*model, plate, target, value);
    }
    Drawing::Refresh(*model, plate, drawing->symbol);

    // Reading the module IDs may normalise the code, so the code is read after them.
    Json::Object slotMembers;
    QStringList plainSlots;
    int slot = 0;
    while (model->GetNextSlot(slot)) {
        const QString name = QStringLiteral("X%1").arg(slot);
        const QString id = model->ModuleID(slot);
        slotMembers.Add(name, Json::Str(id));
        plainSlots.append(name + QLatin1Char(' ') + id);
    }
    const QString version = model->Version();
    TStrings errors;
    QString family;
    int style = 0;
    const bool valid = TkVORFamilies::ValidateVersion(version, &errors, family, style);

    if (aOutput.json) {
        Json::Object texts;
        for (const auto& [id, text] : Drawing::PlacedTexts(*model, plate))
            texts.Add(id, Json::Str(text));
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("version"), Json::Str(version))
                           .Add(QStringLiteral("slots"), slotMembers.ToString())
                           .Add(QStringLiteral("valid"), Json::Bool(valid))
                           .Add(QStringLiteral("messages"), Json::StrArray(errors.Texts()))
                           .Add(QStringLiteral("texts"), texts.ToString())
                           .ToString()
                    << '\n';
    } else {
        aOutput.out << version << '\n' << plainSlots.join(QLatin1Char('\n')) << '\n';
        for (const QString& message : errors.Texts())
            aOutput.out << PlainText(message) << '\n';
        aOutput.out << (valid ? "valid" : "invalid") << '\n';
    }
    return valid ? ExitOk : ExitNegative;
}

} // namespace Cli
