// values, hint and modules: what the version symbol offers for one field of a code.
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "model/Identifiers.h"

namespace Cli {

namespace {

// The entries of a menu in both output forms: JSON objects, and plain lines marking the
// entries that cannot be chosen.
class MenuListing {
public:
    void Add(Json::Object aEntry, const QString& aCaption, bool aEnabled)
    {
        FEntries.append(aEntry.Add(QStringLiteral("enabled"), Json::Bool(aEnabled)).ToString());
        FPlain.append(aEnabled ? QStringLiteral("  ") + aCaption : Texts::tr("- %1 (niedostępne)").arg(aCaption));
    }

    // Prints the heading and the entries; an empty menu is a negative answer.
    int Print(Output& aOutput, const QString& aHeadingKey, const QString& aHeading, const QString& aListKey) const
    {
        if (aOutput.json) {
            aOutput.out << Json::Object().Add(aHeadingKey, Json::Str(aHeading)).Add(aListKey, Json::Array(FEntries)).ToString()
                        << '\n';
        } else {
            aOutput.out << aHeading << '\n';
            for (const QString& line : FPlain)
                aOutput.out << line << '\n';
        }
        return FEntries.isEmpty() ? ExitNegative : ExitOk;
    }

private:
    QStringList FEntries;
    QStringList FPlain;
};

// A value field names a position of the code; one past its end names nothing.
void RequirePositionInCode(const TkVORModules& aModel, const QString& aField, const char* aCommand)
{
    if (!aField.startsWith(QLatin1StringView("value.")))
        return;
    const int position = Ids::DecomposeValueID(aField).pos;
    const qsizetype length = aModel.Version().size();
    if (position < 1 || position > length)
        throw UsageError(Texts::tr("%1: pozycja %2 leży poza kodem (od 1 do %3)")
                             .arg(QLatin1StringView(aCommand), aField)
                             .arg(length));
}

} // namespace

int Values(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 2, 2, "values");
    // Whether an entry may be picked can hang on the drawing: a rack's current-channel types
    // are offered for the modules that got their names as they were placed.
    const auto drawing = DrawingOfCode(aArgs.at(0));
    TkVORModules* model = drawing->model.get();
    const QString& field = aArgs.at(1);
    RequirePositionInCode(*model, field, "values");
    TStrings values;
    QString prompt;
    model->GetValuesOf(field, values, prompt);
    MenuListing listing;
    for (const Drawing::TMenuEntry& entry : Drawing::ValueMenu(*model, field))
        listing.Add(Json::Object().Add(QStringLiteral("text"), Json::Str(entry.id)), entry.id, entry.enabled);
    return listing.Print(aOutput, QStringLiteral("prompt"), prompt, QStringLiteral("entries"));
}

int Hint(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 2, 2, "hint");
    const auto model = ModelOfCode(aArgs.at(0));
    RequirePositionInCode(*model, aArgs.at(1), "hint");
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
    const auto drawing = DrawingOfCode(aArgs.at(0));
    TkVORModules* model = drawing->model.get();
    const int slot = SlotOfArgument(*model, aArgs.at(1));
    const QString filter = ModuleFilterOfSlot(*model, slot);
    MenuListing listing;
    for (const Drawing::TMenuEntry& entry : Drawing::ModuleMenu(*model, drawing->plate, slot)) {
        const QString prompt = model->GetModulePromptOf(entry.id);
        listing.Add(Json::Object().Add(QStringLiteral("id"), Json::Str(entry.id)).Add(QStringLiteral("prompt"), Json::Str(prompt)),
                    prompt, entry.enabled);
    }
    return listing.Print(aOutput, QStringLiteral("filter"), filter, QStringLiteral("modules"));
}

} // namespace Cli
