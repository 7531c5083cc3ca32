// values, hint and modules: what the version symbol offers for one field of a code.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"

namespace Cli {

int Values(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 2, 2, "values");
    const auto model = ModelOfCode(aArgs.at(0));
    const QString& field = aArgs.at(1);
    TStrings values;
    QString prompt;
    model->GetValuesOf(field, values, prompt);
    QStringList entries;
    QStringList plain;
    for (const QString& text : values.Texts()) {
        bool enabled = true;
        if (!model->CanSelectValue(field, text, enabled))
            continue;
        entries.append(Json::Object()
                           .Add(QStringLiteral("text"), Json::Str(text))
                           .Add(QStringLiteral("enabled"), Json::Bool(enabled))
                           .ToString());
        plain.append((enabled ? QStringLiteral("  ") : QStringLiteral("- ")) + text
                     + (enabled ? QString() : QStringLiteral(" (disabled)")));
    }
    if (aOutput.json)
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("prompt"), Json::Str(prompt))
                           .Add(QStringLiteral("entries"), Json::Array(entries))
                           .ToString()
                    << '\n';
    else
        aOutput.out << prompt << '\n' << (plain.isEmpty() ? QString() : plain.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return entries.isEmpty() ? ExitNegative : ExitOk;
}

int Hint(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 2, 2, "hint");
    const auto model = ModelOfCode(aArgs.at(0));
    QString prompt;
    model->GetValuesHintOf(aArgs.at(1), prompt);
    if (aOutput.json)
        aOutput.out << Json::Object().Add(QStringLiteral("prompt"), Json::Str(prompt)).ToString() << '\n';
    else
        aOutput.out << prompt << '\n';
    return ExitOk;
}

int Modules(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 2, 2, "modules");
    const auto model = ModelOfCode(aArgs.at(0));
    const int slot = SlotOfArgument(*model, aArgs.at(1));
    QString group, code;
    TkVORModules::DecomposeModuleID(model->ModuleID(slot), group, code);
    const QString filter = QStringLiteral("module.") + group;
    QStringList modules;
    QStringList plain;
    for (const QString& id : model->CatalogueModuleIDs()) {
        bool enabled = true;
        if (!model->CanSelectModule(id, filter, enabled))
            continue;
        const QString prompt = model->GetModulePromptOf(id);
        modules.append(Json::Object()
                           .Add(QStringLiteral("id"), Json::Str(id))
                           .Add(QStringLiteral("prompt"), Json::Str(prompt))
                           .Add(QStringLiteral("enabled"), Json::Bool(enabled))
                           .ToString());
        plain.append((enabled ? QStringLiteral("  ") : QStringLiteral("- ")) + prompt
                     + (enabled ? QString() : QStringLiteral(" (disabled)")));
    }
    if (aOutput.json)
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("filter"), Json::Str(filter))
                           .Add(QStringLiteral("modules"), Json::Array(modules))
                           .ToString()
                    << '\n';
    else
        aOutput.out << filter << '\n' << (plain.isEmpty() ? QString() : plain.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return modules.isEmpty() ? ExitNegative : ExitOk;
}

} // namespace Cli
