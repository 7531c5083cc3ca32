/*
 * These tests cover how TkVORModules composes a drawing from module templates, using FixtureModel,
 * a two-slot model, on the fixture plate two_slot_plate.svg. Placing a module retargets the slot's
 * figure use and copies the template's texts and state marks under an "X<slot>." prefix. Texts
 * typed by the user are marked changed, kept across refreshes and re-placement, and stored as
 * "id=value" lines that can be read back. Further tests cover default texts, moving texts between
 * slots, the version text, layer switching, the compatibility report and container walks. The
 * Composition fixture reloads the plate for each test so that no change leaks between tests.
 */
#include "model/Errors.h"
#include "model/kVORModules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A two-slot family over a small plate: its modules are set directly, inputs get default names.
class FixtureModel : public TkVORModules {
public:
    QString kVORFamily() const override { return QStringLiteral("kTEST"); }
    // Joins both module IDs, so the version text can be checked against the current modules.
    QString Version() const override { return QStringLiteral("kTEST-%1-%2").arg(FModules[0], FModules[1]); }
    void SetVersion(const QString&) override {}
    int SlotCount() const override { return 2; }
    // Slots other than 1 and 2 are ignored.
    void SetModuleID(int aSlot, const QString& aID) override
    {
        if (aSlot == 1 || aSlot == 2)
            FModules[aSlot - 1] = aID;
    }
    void SetValueOf(const QString&, const QString&) override {}
    QString GetModulePromptOf(const QString& aID) const override { return aID; }
    QStringList CatalogueModuleIDs() const override { return {}; }
    void GetFigDescription(SvgDocument&, TStrings& aValues) override { aValues.Clear(); }
    void GetValuesOf(const QString&, TStrings&, QString&) override {}
    // Only texts whose signal part is "IN" get a default, built as "I", then the slot, then the
    // number. For example, IN.2.2 in slot 1 gives "I12". Any other text gets an empty string, and
    // the tests show that its template text is then kept.
    QString DefaultTextOf(const QString& aID, int aSlot, const QString&) override
    {
        const Ids::TextParts parts = Ids::DecomposeTextID(aID);
        return parts.signal == QLatin1StringView("IN") ? QStringLiteral("I%1%2").arg(aSlot).arg(parts.number) : QString();
    }
    // Records each call as "slot:type" with the string it was passed, so the test can check the
    // order and the arguments.
    void SVGValidateCurrentModule(SvgDocument&, int aSlot, const QString& aModuleType) override
    {
        validated.append(QStringLiteral("%1:%2").arg(aSlot).arg(aModuleType));
    }

    QStringList validated;

protected:
    // Slots outside 1..2 give an empty ID.
    QString GetModuleID(int aSlot) override { return aSlot == 1 || aSlot == 2 ? FModules[aSlot - 1] : QString(); }
    // Takes the ID from its third dot-separated part onwards, e.g. "module.IO.A" gives "A".
    QString GetModuleType(int aSlot) override { return GetModuleID(aSlot).section(QLatin1Char('.'), 2); }
    QString GetValueOf(const QString&) const override { return {}; }
    QString GetVersionOf(const QString&) const override { return {}; }

private:
    QString FModules[2] = {QStringLiteral("module.IO.A"), QStringLiteral("module.IO.B")};
};

class Composition : public ::testing::Test {
protected:
    // Reloaded for each test, so edits made by one test never reach another.
    void SetUp() override { document.loadFromFile(QStringLiteral(KVOR_MODEL_FIXTURES "/two_slot_plate.svg")); }

    QString TextOf(const QString& aID) const
    {
        const auto text = document.findText(aID);
        // "<missing>" tells an absent element apart from one with empty text.
        return text ? text->text() : QStringLiteral("<missing>");
    }
    // Dereferences without a check, so call it only for IDs that the test knows exist.
    bool Changed(const QString& aID) const { return document.findText(aID)->changed(); }
    QStringList ChildIDs(const QString& aContainer) const
    {
        QStringList ids;
        // Children without an id appear as empty strings, which is why the expected lists contain
        // QString() entries.
        TkVORModules::SVGForElementInContainer(document.findById(aContainer),
                                               [&ids](const SvgElementPtr& aElement) { ids.append(aElement->id()); });
        return ids;
    }
    QStringList TextChanges()
    {
        TStrings changes;
        model.SVGGetTextChanges(document, &changes);
        return changes.Texts();
    }

    SvgDocument document;
    FixtureModel model;
};

TEST_F(Composition, AvailableModulesComeFromTwoLevelsBelowTheRoot)
{
    QStringList modules{QStringLiteral("stale")};
    // The stale entry is replaced by the elements found two levels below the root, in document
    // order.
    model.SVGLoadAvailableModules(&document, &modules);
    EXPECT_EQ(modules, (QStringList{QStringLiteral("module.IO.A"), QStringLiteral("module.IO.B"),
                                    QStringLiteral("module.IA.N"), QStringLiteral("module.IO.T")}));
    // A null document or a null list is tolerated without a crash.
    model.SVGLoadAvailableModules(nullptr, &modules);
    model.SVGLoadAvailableModules(&document, nullptr);
}

TEST_F(Composition, PlacingAModuleRetargetsTheFigureAndCopiesTextsAndMarks)
{
    model.SVGInsertCurrentModules(document);
    EXPECT_EQ(document.findUse(QStringLiteral("X1.figure"))->reference(), QStringLiteral("module.IO.A.figure"));
    EXPECT_EQ(document.findUse(QStringLiteral("X2.figure"))->reference(), QStringLiteral("module.IO.B.figure"));

    // Text copies take the slot prefix; the unnamed children of the template appear as empty IDs.
    EXPECT_EQ(ChildIDs(QStringLiteral("def.X1.text")),
              (QStringList{QStringLiteral("X1.module.IO.A.text"), QStringLiteral("X1.text.IO.A.IN.1.1"),
                           QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral("X1.text.IO.A.MN.0.const"), QString(),
                           QStringLiteral("X1.text.IO.A.IN.2.2"), QString()}));
    // Inputs take their defaults from DefaultTextOf. The output has no default and keeps its
    // template text. Placement does not mark any text changed.
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("I11"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.2.2")), QStringLiteral("I12"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.OU.1.1")), QStringLiteral("out one"));
    EXPECT_FALSE(Changed(QStringLiteral("X1.text.IO.A.IN.1.1")));
    // The template stays untouched for the next placement.
    EXPECT_EQ(TextOf(QStringLiteral("text.IO.A.IN.1.1")), QStringLiteral("in one"));

    // The state container receives copies of the module's marks, each under the slot prefix.
    EXPECT_EQ(ChildIDs(QStringLiteral("def.X1.state")),
              (QStringList{QStringLiteral("X1.module.IO.A.state"), QStringLiteral("X1.state.IO.A.IN.1.1"), QString(),
                           QStringLiteral("X1.c.state.IO.A.IN.1.1")}));
    // Module B has neither texts nor marks: its text container is emptied, its state container kept.
    EXPECT_TRUE(ChildIDs(QStringLiteral("def.X2.text")).isEmpty());
    // Module B has no marks, so placing it again leaves the state inserted for A in place.
    model.SVGInsertModuleState(document, 2, QStringLiteral("module.IO.A"));
    model.SVGInsertCurrentModule(document, 2);
    EXPECT_EQ(ChildIDs(QStringLiteral("def.X2.state")).first(), QStringLiteral("X2.module.IO.A.state"));
}

TEST_F(Composition, MissingElementsAreSkippedSilently)
{
    // Slot 0 and slot 5 lie outside the model. Slot 9 and the unknown module Q follow, then a
    // copy, a refresh, a default, a set and a get on elements that do not exist. None of these
    // calls throws.
    model.SVGInsertCurrentModule(document, 0);
    model.SVGInsertCurrentModule(document, 5);
    model.SVGInsertModuleText(document, 9, QStringLiteral("module.IO.A"));
    model.SVGInsertModuleText(document, 1, QStringLiteral("module.IO.Q"));
    // The unknown module places nothing, and the slot was still empty.
    EXPECT_TRUE(ChildIDs(QStringLiteral("def.X1.text")).isEmpty());
    model.SVGCopyModuleText(document, 1, 2);
    model.SVGUpdateModuleText(document, 7);
    model.SVGSetDefaultText(document, QStringLiteral("X1.text.IO.A.IN.1.1"));
    TkVORModules::SVGSetText(document, QStringLiteral("nothing"), QStringLiteral("x"));
    QString value = QStringLiteral("stale");
    TkVORModules::SVGGetText(document, QStringLiteral("nothing"), value);
    // A missing text clears the output value instead of leaving the stale one.
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(Composition, SetTextMarksOnlyRealValues)
{
    model.SVGInsertCurrentModules(document);
    const QString id = QStringLiteral("X1.text.IO.A.IN.1.1");
    // The text is stored as typed, spaces included, and marked changed, while SVGGetText returns
    // it trimmed.
    TkVORModules::SVGSetText(document, id, QStringLiteral(" Wyłącznik "));
    EXPECT_EQ(TextOf(id), QStringLiteral(" Wyłącznik "));
    EXPECT_TRUE(Changed(id));
    QString value;
    TkVORModules::SVGGetText(document, id, value);
    EXPECT_EQ(value, QStringLiteral("Wyłącznik"));

    // Blanks keep the visible text, drop the change and let the refresh restore the default.
    TkVORModules::SVGSetText(document, id, QStringLiteral("  "));
    EXPECT_EQ(TextOf(id), QStringLiteral(" Wyłącznik "));
    EXPECT_FALSE(Changed(id));
    EXPECT_TRUE(TextChanges().isEmpty());
    model.SVGUpdateModulesText(document);
    // Because the blank dropped the change, the refresh treats the text as unedited and writes the
    // default I11.
    EXPECT_EQ(TextOf(id), QStringLiteral("I11"));
}

TEST_F(Composition, RefreshLeavesUserTextsAlone)
{
    model.SVGInsertCurrentModules(document);
    // SVGSetText marks the first text as changed. The second is edited directly with setText and
    // stays unmarked, so the refresh overwrites it with I12.
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.IN.1.1"), QStringLiteral("Mine"));
    document.findText(QStringLiteral("X1.text.IO.A.IN.2.2"))->setText(QStringLiteral("stale"));
    model.SVGUpdateModuleText(document, 1);
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("Mine"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.2.2")), QStringLiteral("I12"));
}

TEST_F(Composition, TextChangesRoundTrip)
{
    model.SVGInsertCurrentModules(document);
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral(" a=b "));
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.IN.2.2"), QStringLiteral("Blokada"));
    TStrings changes;
    changes.Add(QStringLiteral("kept=1"));
    // Changes are appended after the lines already in the list, each as id=trimmed value; the '='
    // inside the value stays.
    model.SVGGetTextChanges(document, &changes);
    EXPECT_EQ(changes.Texts(), (QStringList{QStringLiteral("kept=1"), QStringLiteral("X1.text.IO.A.OU.1.1=a=b"),
                                            QStringLiteral("X1.text.IO.A.IN.2.2=Blokada")}));

    SvgDocument fresh;
    fresh.loadFromFile(QStringLiteral(KVOR_MODEL_FIXTURES "/two_slot_plate.svg"));
    model.SVGInsertCurrentModules(fresh);
    TStrings stored;
    stored.Add(QStringLiteral("X1.text.IO.A.OU.1.1=a=b"));
    // A line for an element that is absent from the fresh document is skipped without an error.
    stored.Add(QStringLiteral("X2.text.IO.B.IN.1.1=gone"));
    stored.Add(QStringLiteral("X1.text.IO.A.IN.2.2=Blokada"));
    model.SVGSetTextChanges(fresh, &stored);
    // A null list is accepted and changes nothing.
    model.SVGSetTextChanges(fresh, nullptr);
    // Only the part after the first '=' becomes the text, so "a=b" survives the round trip, and
    // the restored text is marked changed.
    EXPECT_EQ(fresh.findText(QStringLiteral("X1.text.IO.A.OU.1.1"))->text(), QStringLiteral("a=b"));
    EXPECT_TRUE(fresh.findText(QStringLiteral("X1.text.IO.A.IN.2.2"))->changed());
    EXPECT_EQ(fresh.findById(QStringLiteral("X2.text.IO.B.IN.1.1")), nullptr);
}

TEST_F(Composition, PlacingTheSameModuleAgainKeepsTypedTexts)
{
    model.SVGInsertCurrentModules(document);
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.IN.1.1"), QStringLiteral("Zabezpieczenie"));
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral("Wyłącz"));
    // A blank turns the output back to unedited, so placing the same module again resets it while
    // the edited input survives.
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral(" "));
    model.SVGInsertCurrentModule(document, 1);
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("Zabezpieczenie"));
    EXPECT_TRUE(Changed(QStringLiteral("X1.text.IO.A.IN.1.1")));
    // A text given back to its default is placed fresh.
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.OU.1.1")), QStringLiteral("out one"));
    EXPECT_FALSE(Changed(QStringLiteral("X1.text.IO.A.OU.1.1")));
    EXPECT_EQ(TextChanges(), QStringList{QStringLiteral("X1.text.IO.A.IN.1.1=Zabezpieczenie")});

    // Another module brings its own fresh texts; the typed ones go with the old module.
    model.SVGInsertModuleText(document, 1, QStringLiteral("module.IA.N"));
    EXPECT_TRUE(TextChanges().isEmpty());
    model.SVGInsertModuleText(document, 1, QStringLiteral("module.IO.A"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("I11"));
    EXPECT_FALSE(Changed(QStringLiteral("X1.text.IO.A.IN.1.1")));
}

TEST_F(Composition, BlanksAreWhiteSpaceUpToSpaceOnly)
{
    model.SVGInsertCurrentModules(document);
    const QString id = QStringLiteral("X1.text.IO.A.IN.1.1");
    const QString noBreak = QStringLiteral("\u00A0\u00A0");
    struct Case {
        QString typed;
        bool changed;
        QString stored;
    };
    // No-break spaces count as content and are stored untrimmed. Tab, CR, LF and U+001F are blank:
    // at the ends of a text they are trimmed, and on their own they leave the text unchanged.
    const Case cases[] = {
        {noBreak, true, noBreak},
        {QStringLiteral("\t\u00A0x\u00A0\r\n"), true, QStringLiteral("\u00A0x\u00A0")},
        {QStringLiteral("\t \r\n\u001F"), false, QString()},
        {QString(), false, QString()},
    };
    for (const Case& item : cases) {
        TkVORModules::SVGSetText(document, id, item.typed);
        EXPECT_EQ(Changed(id), item.changed) << item.typed.toStdString();
        QString value;
        TkVORModules::SVGGetText(document, id, value);
        // The stored value is checked only for changed cases, because a blank keeps the previous
        // visible text.
        if (item.changed) {
            EXPECT_EQ(value, item.stored);
        }
        // Each case leaves at most one change line, written as id=stored value.
        EXPECT_EQ(TextChanges(), item.changed ? QStringList{id + QLatin1Char('=') + item.stored} : QStringList{});
    }
}

TEST_F(Composition, StoredLinesWithoutEqualsChangeNothing)
{
    model.SVGInsertCurrentModules(document);
    TStrings stored;
    stored.Add(QStringLiteral("X1.text.IO.A.IN.1.1=Pierwszy"));
    // A line without '=' is ignored, and "id=" with an empty value does not mark the text changed.
    stored.Add(QStringLiteral("X1.text.IO.A.IN.1.1"));
    stored.Add(QStringLiteral("X1.text.IO.A.OU.1.1="));
    model.SVGSetTextChanges(document, &stored);
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("Pierwszy"));
    EXPECT_TRUE(Changed(QStringLiteral("X1.text.IO.A.IN.1.1")));
    EXPECT_FALSE(Changed(QStringLiteral("X1.text.IO.A.OU.1.1")));
}

TEST_F(Composition, MovingTextsRenamesThemAndKeepsUserTexts)
{
    model.SVGInsertCurrentModules(document);
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral("Wyjście"));
    // The copy renames the X1 prefix to X2 and keeps the changed mark of each text; the untouched
    // input stays unmarked.
    model.SVGCopyModuleText(document, 1, 2);
    EXPECT_EQ(TextOf(QStringLiteral("X2.text.IO.A.OU.1.1")), QStringLiteral("Wyjście"));
    EXPECT_TRUE(Changed(QStringLiteral("X2.text.IO.A.OU.1.1")));
    EXPECT_FALSE(Changed(QStringLiteral("X2.text.IO.A.IN.1.1")));
    EXPECT_EQ(ChildIDs(QStringLiteral("def.X2.text")).first(), QStringLiteral("X2.module.IO.A.text"));
    // The source slot keeps its texts until its own module is placed again.
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.OU.1.1")), QStringLiteral("Wyjście"));
}

TEST_F(Composition, DefaultTextBack)
{
    // Slot 2 holds IA.N so that its nominal text can be tested.
    model.SetModuleID(2, QStringLiteral("module.IA.N"));
    model.SVGInsertCurrentModules(document);
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.IN.1.1"), QStringLiteral("Mine"));
    TkVORModules::SVGSetText(document, QStringLiteral("X1.text.IO.A.OU.1.1"), QStringLiteral("Mine too"));
    // The input gets its DefaultTextOf value back and the output gets its template text back; both
    // lose their changed mark.
    model.SVGSetDefaultText(document, QStringLiteral("X1.text.IO.A.IN.1.1"));
    model.SVGSetDefaultText(document, QStringLiteral("X1.text.IO.A.OU.1.1"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.IN.1.1")), QStringLiteral("I11"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IO.A.OU.1.1")), QStringLiteral("out one"));
    EXPECT_FALSE(Changed(QStringLiteral("X1.text.IO.A.OU.1.1")));

    // A typed nominal value goes back to the template's nominal text beside its channel.
    TkVORModules::SVGSetText(document, QStringLiteral("X2.nom.text.IA.N.I1.1.1"), QStringLiteral("1 A"));
    model.SVGSetDefaultText(document, QStringLiteral("X2.nom.text.IA.N.I1.1.1"));
    EXPECT_EQ(TextOf(QStringLiteral("X2.nom.text.IA.N.I1.1.1")), QStringLiteral("5 A"));
    EXPECT_FALSE(Changed(QStringLiteral("X2.nom.text.IA.N.I1.1.1")));
}

TEST_F(Composition, VersionValidationAndLayers)
{
    // Writes the model's Version into the text with id "version.kVOR".
    model.SVGUpdateVersion(document);
    EXPECT_EQ(TextOf(QStringLiteral("version.kVOR")), QStringLiteral("kTEST-module.IO.A-module.IO.B"));
    // Validation runs once per slot, in slot order.
    model.SVGValidateCurrentModules(document);
    EXPECT_EQ(model.validated, (QStringList{QStringLiteral("1:module.IO.A"), QStringLiteral("2:module.IO.B")}));

    // Layers are looked up by the family name followed by ".view" or ".state".
    const auto view = document.findGroup(QStringLiteral("kTEST.view"));
    const auto state = document.findGroup(QStringLiteral("kTEST.state"));
    model.SVGSwitchToViewState(document);
    EXPECT_EQ(view->attribute(QStringLiteral("display")), QStringLiteral("none"));
    EXPECT_EQ(state->attribute(QStringLiteral("display")), QStringLiteral("inline"));
    model.SVGSwitchToViewBoth(document);
    EXPECT_EQ(view->attribute(QStringLiteral("display")), QStringLiteral("inline"));
    EXPECT_EQ(state->attribute(QStringLiteral("display")), QStringLiteral("inline"));
    model.SVGSwitchToViewFigure(document);
    EXPECT_EQ(state->attribute(QStringLiteral("display")), QStringLiteral("none"));

    // Once the state group is renamed, switching throws EAssertionFailed whose message names the
    // method and the missing group.
    state->setId(QStringLiteral("renamed"));
    try {
        model.SVGSwitchToViewFigure(document);
        FAIL() << "a missing layer is a programming error";
    } catch (const EAssertionFailed& error) {
        EXPECT_STREQ(error.what(), "TkVORModules.SVGSwitchToViewFigure.SVGGroup(state)=nil");
    }
}

TEST_F(Composition, HostReportsOnlyNamedIOTexts)
{
    // Records each ID that SVGCheckCompatibility hands over, instead of checking it.
    class Reporting : public FixtureModel {
    public:
        QStringList reported;

    protected:
        void CheckTextCompatibility(SvgDocument&, const QString& aID, const TCheckIO&) override { reported.append(aID); }
    } reporting;
    reporting.SetModuleID(2, QStringLiteral("module.IA.N"));
    reporting.SVGInsertCurrentModules(document);
    reporting.SVGCheckCompatibility(document, {});
    // Only channel texts are reported: the MN constant text and the nominal text of IA.N do not
    // appear.
    EXPECT_EQ(reporting.reported, (QStringList{QStringLiteral("X1.text.IO.A.IN.1.1"), QStringLiteral("X1.text.IO.A.OU.1.1"),
                                               QStringLiteral("X1.text.IO.A.IN.2.2"), QStringLiteral("X2.text.IA.N.I1.1.1")}));
}

TEST_F(Composition, WalksArePreOrderAndFilterByKind)
{
    model.SVGInsertCurrentModules(document);
    QStringList uses, texts;
    // Only use elements are visited: the state mark copy is reported, but the "c." element is not.
    TkVORModules::SVGForUseInContainer(document.findById(QStringLiteral("def.X1.state")),
                                       [&uses](const SvgElementPtr& aElement) { uses.append(aElement->id()); });
    TkVORModules::SVGForTextInContainer(document.findById(QStringLiteral("module.IA.N.text")),
                                        [&texts](const SvgElementPtr& aElement) { texts.append(aElement->id()); });
    EXPECT_EQ(uses, QStringList{QStringLiteral("X1.state.IO.A.IN.1.1")});
    // The walk is pre-order, so the nominal text comes before its channel text.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("nom.text.IA.N.I1.1.1"), QStringLiteral("text.IA.N.I1.1.1")}));
    // A null container visits nothing, so the callback that fails is never run.
    TkVORModules::SVGForElementInContainer(nullptr, [](const SvgElementPtr&) { FAIL(); });
}

} // namespace
