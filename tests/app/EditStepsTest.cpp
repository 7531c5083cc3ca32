// The editor's steps as the frame and `vemra-cli edit` run them: typed texts survive every step
// that leaves their module in place, in the live drawing and after saving and reopening, and
// undo and redo bring back the exact drawing.
#include "app/cli/CliDrawing.h"
#include "document/DrawingHistory.h"
#include "families/kVORFamilies.h"
#include "model/Drawing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

using TDrawingPtr = std::unique_ptr<Cli::TCliDrawing>;

// Each test repeats its checks once per family in this list, and SCOPED_TRACE puts the family's
// name on every failure.
const char* const Families[] = {"kVOR100", "kVOR200", "kVOR300", "kVOR400", "kVOR600"};

// Builds the family's instance 0 only to read its code, then makes a fresh drawing from that code,
// so every call gives the same default drawing.
TDrawingPtr DefaultDrawing(const QString& aFamily)
{
    const auto model = TkVORFamilies::CreateInstance(aFamily, 0);
    return Cli::DrawingOfCode(model->Version());
}

// Collects slot numbers in the order GetNextSlot yields them. It starts from 0 and lets
// GetNextSlot advance the number until it returns false.
QList<int> Slots(TkVORModules& aModel)
{
    QList<int> slotNumbers;
    int slot = 0;
    while (aModel.GetNextSlot(slot))
        slotNumbers.append(slot);
    return slotNumbers;
}

// A text counts as typable only when clicking it on the plate would open text editing; texts with
// any other click action are left out.
bool IsTypable(Cli::TCliDrawing& aDrawing, const QString& aID)
{
    return Drawing::ClickActionOf(*aDrawing.model, aDrawing.plate, aID) == Drawing::TClickAction::EditText;
}

// The texts the user typed on one slot: the changed texts placed under it.
QStringList TypedTexts(Cli::TCliDrawing& aDrawing, int aSlot)
{
    // Each change is a "key=value" string. Keys starting with "X<slot>." belong to the slot, and
    // only the value part is kept. The trailing dot keeps slot 3's prefix "X3." from matching keys
    // of slot 31. The list is sorted so the comparison before and after a step does not depend on
    // order.
    TStrings changes;
    aDrawing.model->SVGGetTextChanges(aDrawing.plate, &changes);
    QStringList typed;
    const QString prefix = QStringLiteral("X%1.").arg(aSlot);
    for (const QString& change : changes.Texts())
        if (change.startsWith(prefix))
            typed.append(change.section(QLatin1Char('='), 1));
    typed.sort();
    return typed;
}

// The module the plate shows in a slot: the id its placed texts carry.
QString PlacedModule(Cli::TCliDrawing& aDrawing, int aSlot)
{
    // Gives an empty string when the slot has no text container or the container has no child.
    // Such a slot then compares equal before and after a step only if it stays empty.
    const auto container = aDrawing.plate.findById(QStringLiteral("def.X%1.text").arg(aSlot));
    return container && container->childCount() > 0 ? container->firstChild()->id() : QString();
}

// Every typable text of every slot gets a text of its own.
void TypeOnEverySlot(Cli::TCliDrawing& aDrawing)
{
    // Only typable ids get a text. The new text is "U-" followed by the id from its second
    // dot-separated section to its end.
    for (const auto& [id, text] : Drawing::PlacedTexts(*aDrawing.model, aDrawing.plate))
        if (IsTypable(aDrawing, id))
            Drawing::SetText(*aDrawing.model, aDrawing.plate, id, QStringLiteral("U-") + id.section(QLatin1Char('.'), 1));
}

// The value fields of the version symbol.
QStringList ValueFields(Cli::TCliDrawing& aDrawing)
{
    QStringList fields;
    // Walks the texts inside the symbol's "version.kVOR" container. Ids starting with "value." are
    // kept once each, in the order first met, so a field that appears several times yields one
    // entry.
    TkVORModules::SVGForTextInContainer(aDrawing.symbol.findById(QStringLiteral("version.kVOR")), [&](const SvgElementPtr& aText) {
        if (aText->id().startsWith(QLatin1StringView("value.")) && !fields.contains(aText->id()))
            fields.append(aText->id());
    });
    return fields;
}

// The enabled entries of a value field other than its present one.
QStringList OtherEntries(TkVORModules& aModel, const QString& aField)
{
    // GetValuesOf fills the field's entries. An entry is kept when CanSelectValue answers, reports
    // it enabled, and its first character differs from the field's present value as ValueOf gives
    // it.
    TStrings values;
    QString prompt;
    aModel.GetValuesOf(aField, values, prompt);
    QStringList entries;
    for (const QString& entry : values.Texts()) {
        bool enabled = true;
        if (aModel.CanSelectValue(aField, entry, enabled) && enabled && entry.left(1) != aModel.ValueOf(aField))
            entries.append(entry);
    }
    return entries;
}

// The enabled modules the slot's menu offers other than its present one.
QStringList OtherModules(Cli::TCliDrawing& aDrawing, int aSlot)
{
    TkVORModules& model = *aDrawing.model;
    QStringList modules;
    // Leaves out disabled entries and the module the slot already holds, so every entry returned
    // would change the slot.
    for (const Drawing::TMenuEntry& entry : Drawing::ModuleMenu(model, aDrawing.plate, aSlot))
        if (entry.enabled && entry.id != model.ModuleID(aSlot))
            modules.append(entry.id);
    return modules;
}

QString AddressTextOf(Cli::TCliDrawing& aDrawing, int aSlot)
{
    // Keeps the id of a text in the slot's container that ends in ".MN.2". If several match, the
    // last one met wins. The result stays empty when none matches or the container is missing.
    QString id;
    TkVORModules::SVGForTextInContainer(aDrawing.plate.findById(QStringLiteral("def.X%1.text").arg(aSlot)),
                                        [&id](const SvgElementPtr& aText) {
                                            if (aText->id().endsWith(QLatin1StringView(".MN.2")))
                                                id = aText->id();
                                        });
    return id;
}

// One step of each kind the family has, as the editor runs them.
QList<std::pair<QString, std::function<void(Cli::TCliDrawing&)>>> StepsOf(Cli::TCliDrawing& aDrawing)
{
    // Each step is a name and a function. The name appears in traces and is the history entry's
    // name. The lambdas capture only values (fields, entries, slots, ids), not this drawing, so a
    // step gathered here can be replayed on any fresh drawing of the same family.
    QList<std::pair<QString, std::function<void(Cli::TCliDrawing&)>>> steps;
    TkVORModules& model = *aDrawing.model;
    // At most two other entries per value field become steps.
    for (const QString& field : ValueFields(aDrawing))
        for (const QString& entry : OtherEntries(model, field).mid(0, 2))
            steps.append({field + QLatin1Char('=') + entry, [field, entry](Cli::TCliDrawing& aD) {
                              Drawing::ChooseValue(*aD.model, aD.plate, field, entry);
                          }});
    const QList<int> slotNumbers = Slots(model);
    // Only the first 24 slots get a module step, each with the first other module its menu offers.
    for (const int slot : slotNumbers.mid(0, 24)) {
        const QStringList modules = OtherModules(aDrawing, slot);
        if (!modules.isEmpty())
            steps.append({QStringLiteral("%1=%2").arg(slot).arg(modules.first()), [slot, module = modules.first()](Cli::TCliDrawing& aD) {
                              Drawing::ChooseModule(*aD.model, aD.plate, slot, module);
                          }});
    }
    // Each slot whose module id does not end in ".X" gets at most one move. It goes to the first
    // slot whose module id does end in ".X" and for which MoveRefusal gives no reason; the break
    // stops after that one.
    for (const int from : slotNumbers) {
        if (model.ModuleID(from).endsWith(QLatin1StringView(".X")))
            continue;
        for (const int to : slotNumbers)
            if (to != from && model.ModuleID(to).endsWith(QLatin1StringView(".X"))
                && Drawing::MoveRefusal(model, aDrawing.plate, from, to).isEmpty()) {
                steps.append({QStringLiteral("move:%1:%2").arg(from).arg(to),
                              [from, to](Cli::TCliDrawing& aD) { Drawing::MoveModule(*aD.model, aD.plate, from, to); }});
                break;
            }
        // An address step is added only when the slot has an address text, SVGGetAddress reports
        // an address of 0 or more, and AddressRefusal raises nothing against 9. Because address
        // starts at -1, a lookup that fills nothing skips the slot.
        const QString addressID = AddressTextOf(aDrawing, from);
        QString prompt, name;
        int address = -1;
        if (!addressID.isEmpty())
            model.SVGGetAddress(aDrawing.plate, addressID, prompt, name, address);
        if (address >= 0 && Drawing::AddressRefusal(model, aDrawing.plate, addressID, 9).isEmpty()) {
            steps.append({QStringLiteral("addr:%1=9").arg(from), [addressID, name](Cli::TCliDrawing& aD) {
                              Drawing::SetAddress(*aD.model, aD.plate, addressID, name, 9);
                          }});
        }
    }
    // One step per style the model lists, addressed by its index.
    TStrings styles;
    model.StyleInputOutputs(&styles);
    for (int style = 0; style < styles.Count(); ++style)
        steps.append({QStringLiteral("style-io %1").arg(style),
                      [style](Cli::TCliDrawing& aD) { Drawing::SetStyleIO(*aD.model, aD.plate, style); }});
    // Only the kVOR400 family gets a step that sets the start index.
    if (model.kVORFamily() == QLatin1StringView("kVOR400"))
        steps.append({QStringLiteral("start 3"), [](Cli::TCliDrawing& aD) { Drawing::SetStartIndex(*aD.model, aD.plate, 3, 21, 31); }});
    return steps;
}

// Steps are gathered once from a probe drawing. Each then runs on its own fresh drawing, so steps
// do not pile up, and the slots and ids a step names match the default drawing they came from.
TEST(EditSteps, TypedTextsSurviveEveryStepThatKeepsTheirModule)
{
    QTemporaryDir folder;
    for (const char* family : Families) {
        SCOPED_TRACE(family);
        const TDrawingPtr probe = DefaultDrawing(QString::fromLatin1(family));
        const auto steps = StepsOf(*probe);
        // Each family must offer at least three steps, or the test would prove little.
        EXPECT_GE(steps.size(), 3);
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name.toStdString());
            const TDrawingPtr drawing = DefaultDrawing(QString::fromLatin1(family));
            TypeOnEverySlot(*drawing);
            // Records each slot's placed module and sorted typed texts before the step runs.
            QMap<int, std::pair<QString, QStringList>> before;
            for (const int slot : Slots(*drawing->model))
                before.insert(slot, {PlacedModule(*drawing, slot), TypedTexts(*drawing, slot)});
            step(*drawing);
            // Refreshes the plate after the step, as the editor does, before anything is saved or
            // compared.
            Drawing::Refresh(*drawing->model, drawing->plate, drawing->symbol);

            // Every step saves to the same file, overwriting the previous one.
            const QString file = folder.filePath(QStringLiteral("drawing.xml"));
            Cli::SaveDrawing(*drawing, file);
            const TDrawingPtr reopened = Cli::DrawingOfDocument(file);
            // Slots whose placed module changed are skipped, since their texts may leave with the
            // old module. Every kept slot must show the same texts live and after reopening.
            for (const int slot : before.keys()) {
                if (PlacedModule(*drawing, slot) != before[slot].first)
                    continue;
                EXPECT_EQ(TypedTexts(*drawing, slot), before[slot].second) << "live, slot " << slot;
                EXPECT_EQ(TypedTexts(*reopened, slot), before[slot].second) << "reopened, slot " << slot;
            }
        }
    }
}

// Choosing again the module a slot holds changes nothing: not its name, its address nor its texts.
TEST(EditSteps, ChoosingTheModuleASlotHoldsKeepsIt)
{
    for (const char* family : Families) {
        SCOPED_TRACE(family);
        const TDrawingPtr drawing = DefaultDrawing(QString::fromLatin1(family));
        TypeOnEverySlot(*drawing);
        TkVORModules& model = *drawing->model;
        // Gives each shown slot that accepts it the address 11, named "x=y", so the check below
        // also covers addresses that were set by hand.
        for (const int slot : Drawing::ShownSlots(model)) {
            const QString addressID = AddressTextOf(*drawing, slot);
            if (!addressID.isEmpty() && Drawing::AddressRefusal(model, drawing->plate, addressID, 11).isEmpty())
                Drawing::SetAddress(model, drawing->plate, addressID, QStringLiteral("x=y"), 11);
        }
        Drawing::Refresh(model, drawing->plate, drawing->symbol);
        // One snapshot taken after typing and addressing. Every re-choice is compared with it, so
        // a change made at one slot would also fail every later slot.
        const auto before = TDrawingHistory::Capture(model, drawing->plate);
        for (const int slot : Drawing::ShownSlots(model)) {
            SCOPED_TRACE(slot);
            // Slots where choosing their own module is refused are skipped.
            if (!Drawing::ModuleRefusal(model, drawing->plate, slot, model.ModuleID(slot)).isEmpty())
                continue;
            Drawing::ChooseModule(model, drawing->plate, slot, model.ModuleID(slot));
            Drawing::Refresh(model, drawing->plate, drawing->symbol);
            const auto after = TDrawingHistory::Capture(model, drawing->plate);
            EXPECT_EQ(after.version, before.version);
            EXPECT_EQ(after.textChanges->Texts(), before.textChanges->Texts());
            // A missing modules list compares as an empty list on both sides.
            EXPECT_EQ(after.modules.has_value() ? after.modules->Items() : QList<TStrings::Item>(),
                      before.modules.has_value() ? before.modules->Items() : QList<TStrings::Item>());
        }
    }
}

// A step is kept as the drawing it leaves: redone without a refresh after it, it gives the code
// the refreshed plate gave, also where the code is derived from the modules (the rack's counts).
TEST(EditSteps, RedoBringsBackTheCodeThePlateGave)
{
    for (const char* family : Families) {
        SCOPED_TRACE(family);
        const TDrawingPtr probe = DefaultDrawing(QString::fromLatin1(family));
        for (const auto& [name, step] : StepsOf(*probe)) {
            SCOPED_TRACE(name.toStdString());
            const TDrawingPtr drawing = DefaultDrawing(QString::fromLatin1(family));
            // Resetting the history to this drawing just before the step makes the step its only
            // entry.
            TDrawingHistory history;
            history.Reset(drawing->model.get(), &drawing->plate);
            // Only the step is recorded. The refresh after it stays outside the history, so the
            // redo below runs without one and must still match this refreshed capture.
            history.Run(name, [&] { step(*drawing); });
            Drawing::Refresh(*drawing->model, drawing->plate, drawing->symbol);
            const auto live = TDrawingHistory::Capture(*drawing->model, drawing->plate);
            // A step that left nothing to undo has nothing to redo, so it is skipped.
            if (!history.Stack().canUndo())
                continue;
            // Undo and then redo, with no refresh between them or after.
            history.Stack().undo();
            history.Stack().redo();
            const auto redone = TDrawingHistory::Capture(*drawing->model, drawing->plate);
            EXPECT_EQ(redone.version, live.version);
            EXPECT_EQ(redone.textChanges->Texts(), live.textChanges->Texts());
        }
    }
}

// A random step of the editor: a module or value choice, a text, its default, a move, an
// address, a numbering, an undo or a redo.
void RandomStep(Cli::TCliDrawing& aDrawing, TDrawingHistory& aHistory, std::mt19937& aRandom)
{
    // pick(n) draws evenly from 0 to n-1. Callers return early on empty lists before picking from
    // them.
    const auto pick = [&aRandom](qsizetype aCount) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, aCount - 1)(aRandom)); };
    // Out of eight outcomes, 0 undoes, 1 redoes, 2 types a text, and the other five run a step
    // from StepsOf.
    switch (pick(8)) {
    case 0:
        aHistory.Stack().undo();
        return;
    case 1:
        aHistory.Stack().redo();
        return;
    case 2: {
        QStringList ids;
        for (const auto& [id, text] : Drawing::PlacedTexts(*aDrawing.model, aDrawing.plate))
            if (IsTypable(aDrawing, id))
                ids.append(id);
        if (ids.isEmpty())
            return;
        // The id and the new text are drawn before Run. Inside Run a further pick chooses: one
        // time in four the text goes back to its default instead.
        const QString id = ids.at(pick(ids.size()));
        const QString text = QStringLiteral("N%1").arg(pick(1000));
        aHistory.Run(id, [&] {
            if (pick(4) == 0)
                Drawing::SetDefaultText(*aDrawing.model, aDrawing.plate, id);
            else
                Drawing::SetText(*aDrawing.model, aDrawing.plate, id, text);
        });
        return;
    }
    default: {
        // Steps are rebuilt from the drawing as it now is, so they fit its present modules and
        // slots.
        const auto steps = StepsOf(aDrawing);
        if (steps.isEmpty())
            return;
        const auto& [name, step] = steps.at(pick(steps.size()));
        aHistory.Run(name, [&] { step(aDrawing); });
    }
    }
}

TEST(EditSteps, UndoingAllGivesTheStartAndRedoingAllTheEnd)
{
    for (const char* family : Families) {
        SCOPED_TRACE(family);
        // A fixed seed, newly seeded for each family, so every run replays the same sequence of
        // steps for that family.
        std::mt19937 random(20261216);
        const TDrawingPtr drawing = DefaultDrawing(QString::fromLatin1(family));
        TypeOnEverySlot(*drawing);
        TDrawingHistory history;
        history.Reset(drawing->model.get(), &drawing->plate);
        const auto start = TDrawingHistory::Capture(*drawing->model, drawing->plate);
        // The kVOR600 family runs 120 random steps; the others run 300.
        const int stepCount = QString::fromLatin1(family) == QLatin1StringView("kVOR600") ? 120 : 300;
        for (int i = 0; i < stepCount; ++i) {
            RandomStep(*drawing, history, random);
            // Refreshes after each step, as the editor does, so later steps see an up-to-date
            // plate.
            Drawing::Refresh(*drawing->model, drawing->plate, drawing->symbol);
        }
        // More than ten entries must be on the stack, so the random walk did real editing.
        ASSERT_GT(history.Stack().count(), 10);
        // Random undos may have left entries to redo. Redoing them all first makes "end" the state
        // at the top of the stack.
        while (history.Stack().canRedo())
            history.Stack().redo();
        const auto end = TDrawingHistory::Capture(*drawing->model, drawing->plate);

        // Undoing to the bottom must give the state captured right after typing and the history
        // reset.
        while (history.Stack().canUndo())
            history.Stack().undo();
        const auto undone = TDrawingHistory::Capture(*drawing->model, drawing->plate);
        EXPECT_EQ(undone.version, start.version);
        EXPECT_EQ(undone.textChanges->Texts(), start.textChanges->Texts());
        EXPECT_EQ(undone.modules.has_value(), start.modules.has_value());
        if (start.modules && undone.modules) {
            EXPECT_EQ(undone.modules->Items(), start.modules->Items());
        }
        EXPECT_EQ(undone.styleIO, start.styleIO);
        EXPECT_EQ(undone.startIndexI, start.startIndexI);

        // Redoing everything again must come back to "end".
        while (history.Stack().canRedo())
            history.Stack().redo();
        const auto redone = TDrawingHistory::Capture(*drawing->model, drawing->plate);
        EXPECT_EQ(redone.version, end.version);
        EXPECT_EQ(redone.textChanges->Texts(), end.textChanges->Texts());
        if (end.modules && redone.modules) {
            EXPECT_EQ(redone.modules->Items(), end.modules->Items());
        }
        EXPECT_EQ(redone.startIndexO, end.startIndexO);
    }
}

} // namespace
