/*
 * Checks the shared behaviour of TkVORModules through a minimal subclass whose overrides return
 * fixed or empty values, and checks the FamilyTable list of families. The base class derives
 * template names from kVORFamily, walks slots up to SlotCount and supplies the defaults tested
 * here, so a new family only needs the pure members.
 */
#include "model/Errors.h"
#include "model/FamilyTable.h"
#include "model/kVORModules.h"

#include <gtest/gtest.h>

namespace {

// The least a family must supply; everything else shows the shared behaviour.
class TwoSlotModel : public TkVORModules {
public:
    // The family name is the prefix of every template name checked below.
    QString kVORFamily() const override { return QStringLiteral("kVOR100"); }
    // Version and SetVersion round-trip through FCode and nothing else.
    QString Version() const override { return FCode; }
    void SetVersion(const QString& aValue) override { FCode = aValue; }
    // Two slots bound the walk in GetNextSlot.
    int SlotCount() const override { return 2; }
    void SetModuleID(int, const QString&) override {}
    void SetValueOf(const QString&, const QString&) override {}
    QString GetModulePromptOf(const QString& aID) const override { return aID; }
    QStringList CatalogueModuleIDs() const override { return {}; }
    // Every output list is cleared, so a test never reads stale entries.
    void GetFigDescription(SvgDocument&, TStrings& aValues) override { aValues.Clear(); }
    void GetValuesOf(const QString&, TStrings& aValues, QString& aPrompt) override
    {
        aValues.Clear();
        aPrompt.clear();
    }

protected:
    QString GetModuleID(int) override { return {}; }
    QString GetModuleType(int) override { return {}; }
    QString GetValueOf(const QString&) const override { return {}; }
    QString GetVersionOf(const QString&) const override { return {}; }

private:
    QString FCode;
};

TEST(kVORModulesBase, SlotWalkStartsAtZeroAndStopsAfterSlotCount)
{
    TwoSlotModel model;
    int slot = 0;
    // GetNextSlot steps the slot by one and returns true while the slot is still at most
    // SlotCount.
    ASSERT_TRUE(model.GetNextSlot(slot));
    EXPECT_EQ(slot, 1);
    ASSERT_TRUE(model.GetNextSlot(slot));
    EXPECT_EQ(slot, 2);
    // From slot 2, which equals SlotCount, there is no next slot.
    EXPECT_FALSE(model.GetNextSlot(slot));
    // A negative start steps to slot 1 just as 0 does.
    slot = -4;
    ASSERT_TRUE(model.GetNextSlot(slot));
    EXPECT_EQ(slot, 1);
}

TEST(kVORModulesBase, TemplateNamesFollowTheFamily)
{
    TwoSlotModel model;
    EXPECT_EQ(model.SVGConnectorsName(), QStringLiteral("kVOR100_CONNECTORS"));
    EXPECT_EQ(model.SVGVersionName(), QStringLiteral("kVOR100_VERSION"));
    EXPECT_EQ(model.SVGLedName(), QStringLiteral("kVOR100_LEDPANEL"));
}

TEST(kVORModulesBase, SharedDefaults)
{
    TwoSlotModel model;
    // SlotOf follows the same capital-X rule as Ids::SlotNumberOf.
    EXPECT_EQ(model.SlotOf(QStringLiteral("X2.text")), 2);
    EXPECT_EQ(model.SlotOf(QStringLiteral("x1.text")), 0);
    // An empty module is the group's module ID ending in "X", and a slot element is prefixed
    // "X<slot>.".
    EXPECT_EQ(model.EmptyModuleID(QStringLiteral("IA")), QStringLiteral("module.IA.X"));
    EXPECT_EQ(model.SlotElementID(QStringLiteral("figure"), 3), QStringLiteral("X3.figure"));
    // By default a copied text is the text passed in unchanged and a default text is empty.
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("text.IO.A.IN.1.1"), 3, 4, QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_TRUE(model.DefaultTextOf(QStringLiteral("text.IO.A.IN.1.1"), 3, QStringLiteral("abc")).isEmpty());
    EXPECT_EQ(model.StyleIO(), 0);
    // The base class ignores SetStyleIO, so StyleIO stays 0.
    model.SetStyleIO(1);
    EXPECT_EQ(model.StyleIO(), 0);
    EXPECT_TRUE(model.StartIndexIAsCommaText().isEmpty());
    EXPECT_EQ(model.StartIndexI(1), 0);

    bool enabled = false;
    // The module ID must begin with the given prefix, compared case-sensitively; on a match
    // enabled is set true.
    EXPECT_TRUE(model.CanSelectModule(QStringLiteral("module.IA.I5"), QStringLiteral("module.IA"), enabled));
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(model.CanSelectModule(QStringLiteral("module.IA.I5"), QStringLiteral("module.ia"), enabled));

    // The family name is compared case-sensitively here.
    EXPECT_TRUE(model.SameInstance(QStringLiteral("kVOR100"), 1));
    EXPECT_FALSE(model.SameInstance(QStringLiteral("KVOR100"), 0));

    TStrings styles;
    styles.Add(QStringLiteral("stale"));
    // StyleVersions reports success and leaves the list empty, removing the stale entry.
    EXPECT_TRUE(model.StyleVersions(styles));
    EXPECT_TRUE(styles.IsEmpty());

    int calls = 0;
    // By default no module is selected, so the callback is never called.
    model.SelectModuleAssocToValue(QStringLiteral("value.Upn.13"), [&calls](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(kVORModulesBase, LedFragments)
{
    TwoSlotModel model;
    // States 0 to 4 map to five colours; 5 and any higher state, such as 255, fall back to gray.
    const char* expected[] = {"LED_gray", "LED_yellow", "LED_green", "LED_orange", "LED_red", "LED_gray"};
    for (int state = 0; state <= 5; ++state)
        EXPECT_EQ(model.LedFragmentOf(state), QLatin1StringView(expected[state])) << state;
    EXPECT_EQ(model.LedFragmentOf(255), QStringLiteral("LED_gray"));
}

TEST(kVORModulesBase, DescriptionsNeedANameCallback)
{
    TwoSlotModel model;
    QString title = QStringLiteral("old"), comment = QStringLiteral("old");
    // An empty name callback fails the assertion in GetTextDescription with EAssertionFailed.
    EXPECT_THROW(model.GetTextDescription(QStringLiteral("X1.text.IA.A.U1L2.1.1"), title, comment, {},
                                          TActionInputOutput::acGetText),
                 EAssertionFailed);
    // Even with a callback given, the base GetStateDescription leaves both outputs empty, clearing
    // the old values.
    model.GetStateDescription(QStringLiteral("X1.state.IA.A.U1L2.1.1"), title, comment,
                              [](TClassInputOutput, int, TActionInputOutput) { return QStringLiteral("a|b"); },
                              TActionInputOutput::acGetText);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(comment.isEmpty());
}

TEST(FamilyTable, NamesOrderAndAvailability)
{
    // Names lists the families in table order; Available ignores case while IndexOf does not,
    // giving -1 for "KVOR300".
    EXPECT_EQ(FamilyTable::Names(), (QStringList{QStringLiteral("kVOR100"), QStringLiteral("kVOR200"),
                                                  QStringLiteral("kVOR300"), QStringLiteral("kVOR400"),
                                                  QStringLiteral("kVOR600")}));
    EXPECT_TRUE(FamilyTable::Available(QStringLiteral("KVOR300")));
    EXPECT_FALSE(FamilyTable::Available(QStringLiteral("kVOR500")));
    EXPECT_EQ(FamilyTable::IndexOf(QStringLiteral("KVOR300")), -1);
    EXPECT_EQ(FamilyTable::IndexOf(QStringLiteral("kVOR600")), 4);

    TStrings list;
    list.Add(QStringLiteral("stale"));
    // DrawingsAvailable replaces the list's contents with the names, and a null list is accepted.
    FamilyTable::DrawingsAvailable(&list);
    EXPECT_EQ(list.Texts(), FamilyTable::Names());
    FamilyTable::DrawingsAvailable(nullptr);
}

} // namespace
