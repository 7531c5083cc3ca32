// edit: the editor's steps applied in order to a code or a saved drawing, each as the editor
// runs it: module and value choices, texts, moves, addresses, undo and redo.
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/CliMessages.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "document/DrawingHistory.h"
#include "families/kVORFamilies.h"
#include "model/DrawingTitle.h"
#include "output/TerminalNames.h"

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

// A value choice: ENTRY is an entry of the field's list, whole or by its leading code.
void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aField, const QString& aEntry)
{
    aModel.ValueOf(aField); // raises for an identifier that is not a value field
    for (const Drawing::TMenuEntry& entry : Drawing::ValueMenu(aModel, aField)) {
        const QString code = entry.id.section(QStringLiteral(" - "), 0, 0);
        if (entry.id == aEntry || code.compare(aEntry, Qt::CaseInsensitive) == 0) {
            Drawing::ChooseValue(aModel, aPlate, aField, entry.id);
            return;
        }
    }
    Drawing::ChooseValue(aModel, aPlate, aField, aEntry);
}

// Takes "OPTION VALUE" out of the arguments; empty when the option is not given.
QString TakeOption(QStringList& aArgs, const QString& aOption, const QString& aValues)
{
    const qsizetype at = aArgs.indexOf(aOption);
    if (at < 0)
        return {};
    if (at + 1 >= aArgs.size())
        throw UsageError(Texts::tr("edit: %1 przyjmuje %2").arg(aOption, aValues));
    const QString value = aArgs.at(at + 1);
    aArgs.remove(at, 2);
    return value;
}

// The present name and address of the module whose name or address text aID is.
std::pair<QString, int> NameAndAddress(TCliDrawing& aDrawing, const QString& aID)
{
    QString prompt, name;
    int address = -1;
    aDrawing.model->SVGGetAddress(aDrawing.plate, aID, prompt, name, address);
    return {name, address};
}

// What a click on the text opens, with TEXT as what is typed there: the text dialog (an empty
// text is its "Domyślnie") or, on a module's name, the address dialog with the address kept.
void EditText(TCliDrawing& aDrawing, const QString& aID, const QString& aText)
{
    TkVORModules& model = *aDrawing.model;
    const QString text = WithoutXmlForbidden(aText);
    if (Drawing::ClickActionOf(model, aDrawing.plate, aID) == Drawing::TClickAction::EditAddress) {
        Drawing::SetAddress(model, aDrawing.plate, aID, text, NameAndAddress(aDrawing, aID).second);
        return;
    }
    Drawing::SetText(model, aDrawing.plate, aID, text);
}

// A drag from one slot to another, the question about an occupied target answered with yes.
void MoveModule(TCliDrawing& aDrawing, const QString& aStep)
{
    const QStringList parts = aStep.split(QLatin1Char(':'));
    if (parts.size() != 3)
        throw UsageError(Texts::tr("'%1' nie jest krokiem move:SKĄD:DOKĄD").arg(aStep));
    TkVORModules& model = *aDrawing.model;
    Drawing::MoveModule(model, aDrawing.plate, SlotOfArgument(model, parts.at(1)), SlotOfArgument(model, parts.at(2)));
}

// The address dialog of the module at a position, its name kept.
void SetAddress(TCliDrawing& aDrawing, const QString& aPosition, const QString& aNumber)
{
    TkVORModules& model = *aDrawing.model;
    const int slot = SlotOfArgument(model, aPosition);
    bool ok = false;
    const int address = aNumber.toInt(&ok);
    if (!ok)
        throw UsageError(Texts::tr("adres '%1' nie jest liczbą").arg(aNumber));
    QString addressID;
    TkVORModules::SVGForTextInContainer(aDrawing.plate.findById(QStringLiteral("def.X%1.text").arg(slot)),
                                        [&addressID](const SvgElementPtr& aText) {
                                            if (aText->id().endsWith(QLatin1StringView(".MN.2")))
                                                addressID = aText->id();
                                        });
    if (addressID.isEmpty())
        addressID = QStringLiteral("X%1.text").arg(slot);
    Drawing::SetAddress(model, aDrawing.plate, addressID, NameAndAddress(aDrawing, addressID).first, address);
}

// The editor's name import from a filled-in terminal list: one step, its report on the error stream.
void ImportNames(TCliDrawing& aDrawing, TDrawingHistory& aHistory, const QString& aStep, Output& aOutput)
{
    const QString file = aStep.mid(aStep.indexOf(QLatin1Char(':')) + 1);
    const TerminalNames::TImport import = TerminalNames::Read(*aDrawing.model, aDrawing.plate, file);
    aHistory.Run(aStep, [&] { TerminalNames::Apply(*aDrawing.model, aDrawing.plate, import); });
    for (const QString& line : TerminalNames::Report(import))
        aOutput.err << PlainText(line) << '\n';
}

// One step of the editor, as the frame runs it.
void RunStep(TCliDrawing& aDrawing, TDrawingHistory& aHistory, const QString& aStep, bool aFileSteps, Output& aOutput)
{
    if (aStep == QLatin1StringView("undo")) {
        aHistory.Stack().undo();
        return;
    }
    if (aStep == QLatin1StringView("redo")) {
        aHistory.Stack().redo();
        return;
    }
    if (aStep.startsWith(QLatin1StringView("names:"))) {
        if (!aFileSteps)
            throw UsageError(Texts::tr("krok '%1' czyta plik, czego tu nie oferuje się").arg(aStep));
        ImportNames(aDrawing, aHistory, aStep, aOutput);
        return;
    }
    // The "Dotyczy:" and "Uwagi:" boxes, TEXT as typed in them.
    if (aStep.startsWith(QLatin1StringView("title:"))) {
        aHistory.Run(aStep, [&] { Drawing::SetTitle(*aDrawing.model, aStep.mid(6)); });
        return;
    }
    if (aStep.startsWith(QLatin1StringView("comment:"))) {
        aHistory.Run(aStep, [&] { Drawing::SetComment(*aDrawing.model, aStep.mid(8)); });
        return;
    }
    if (aStep.startsWith(QLatin1StringView("move:"))) {
        aHistory.Run(aStep, [&] { MoveModule(aDrawing, aStep); });
        return;
    }
    const qsizetype eq = aStep.indexOf(QLatin1Char('='));
    if (eq <= 0)
        throw UsageError(Texts::tr("krok '%1' nie jest żadnym z N=ID-MODUŁU, ID-POLA=POZYCJA, ID-TEKSTU=TEKST, move:SKĄD:DOKĄD, "
                                   "addr:SLOT=NUMER, names:PLIK, title:TEKST, comment:TEKST, undo, redo").arg(aStep));
    const QString target = aStep.left(eq);
    const QString value = aStep.mid(eq + 1);
    aHistory.Run(aStep, [&] {
        if (target.startsWith(QLatin1StringView("addr:")))
            SetAddress(aDrawing, target.mid(5), value);
        else if (target.contains(QLatin1StringView("text.")))
            EditText(aDrawing, target, value);
        else if (IsSlotNumber(target))
            Drawing::ChooseModule(*aDrawing.model, aDrawing.plate, SlotOfArgument(*aDrawing.model, target), value);
        else
            ChooseValue(*aDrawing.model, aDrawing.plate, target, value);
    });
}

} // namespace

TEditArguments EditArgumentsOf(const QStringList& aArgs)
{
    TEditArguments arguments;
    arguments.steps = aArgs;
    if (const QString style = TakeOption(arguments.steps, QStringLiteral("--style"), Texts::tr("0 lub 1")); !style.isEmpty())
        arguments.styleVersion = StyleVersionArgument(style, "edit");
    arguments.documentFile = TakeOption(arguments.steps, QStringLiteral("--doc"), Texts::tr("nazwę pliku"));
    arguments.saveFile = TakeOption(arguments.steps, QStringLiteral("--save"), Texts::tr("nazwę pliku"));
    if (arguments.documentFile.isEmpty()) {
        RequireArgs(arguments.steps, 1, 100000, "edit");
        arguments.code = arguments.steps.takeFirst();
    }
    return arguments;
}

int Edit(const QStringList& aArgs, Output& aOutput)
{
    return RunEdit(EditArgumentsOf(aArgs), aOutput);
}

int RunEdit(const TEditArguments& aArguments, Output& aOutput)
{
    const auto drawing = aArguments.documentFile.isEmpty() ? DrawingOfCode(aArguments.code, {}, aArguments.styleVersion)
                                                           : DrawingOfDocument(aArguments.documentFile, aArguments.styleVersion);
    ReportMessages(*drawing, aOutput);
    TkVORModules* model = drawing->model.get();
    SvgDocument& plate = drawing->plate;
    TDrawingHistory history;
    history.Reset(model, &plate);
    for (const QString& step : aArguments.steps) {
        RunStep(*drawing, history, step, aArguments.fileSteps, aOutput);
        Drawing::Refresh(*model, plate, drawing->symbol);
    }
    if (!aArguments.saveFile.isEmpty())
        SaveDrawing(*drawing, aArguments.saveFile);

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
    TStrings messages;
    const bool valid = TkVORFamilies::ValidateModel(*model, &messages);

    if (aOutput.json) {
        Json::Object texts;
        for (const auto& [id, text] : Drawing::PlacedTexts(*model, plate))
            texts.Add(id, Json::Str(text));
        Json::Object result;
        result.Add(QStringLiteral("version"), Json::Str(version))
            .Add(QStringLiteral("slots"), slotMembers.ToString())
            .Add(QStringLiteral("valid"), Json::Bool(valid));
        AddValidationMessages(result, messages);
        result.Add(QStringLiteral("texts"), texts.ToString())
            .Add(QStringLiteral("title"), Json::Str(Drawing::TypedText(model->Title())))
            .Add(QStringLiteral("comment"), Json::Str(Drawing::TypedText(model->Comment())));
        TStrings modules;
        model->GetModules(&modules);
        if (!modules.IsEmpty()) {
            // The rack's modules carry addresses that the code cannot show.
            Json::Object addresses;
            for (const TStrings::Item& entry : modules.Items())
                addresses.Add(entry.text.section(QLatin1Char('='), 0, 0), Json::Int(entry.object));
            result.Add(QStringLiteral("addresses"), addresses.ToString());
        }
        if (aArguments.drawings)
            result.Add(QStringLiteral("plate_svg"), Json::Str(QString::fromUtf8(plate.toSvgText())))
                .Add(QStringLiteral("symbol_svg"), Json::Str(QString::fromUtf8(drawing->symbol.toSvgText())));
        aOutput.out << result.ToString() << '\n';
    } else {
        aOutput.out << version << '\n' << plainSlots.join(QLatin1Char('\n')) << '\n';
        PrintValidationMessages(messages, aOutput);
        aOutput.out << (valid ? Texts::tr("poprawny") : Texts::tr("niepoprawny")) << '\n';
    }
    return valid ? ExitOk : ExitNegative;
}

} // namespace Cli
