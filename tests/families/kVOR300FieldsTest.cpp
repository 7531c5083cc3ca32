// kVOR300 fields of the version code: modules of both slots, value fields, menus, value lists
// and hints.
#include "families/kVOR300/kVOR300Modules.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(kVOR300Modules, SlotOneFollowsTheIOModule)
{
    // Slot 1 holds the analog module derived from the I/O letter: A, B and C give IA.A, and D
    // gives IA.D. Lower case "d" maps the same way.
    const struct {
        const char* code;
        const char* slot1;
        const char* slot2;
    } cases[] = {
        {"kVOR300-A14-024", "module.IA.A", "module.IO.A"},
        {"kVOR300-B14-024", "module.IA.A", "module.IO.B"},
        {"kVOR300-C51-220", "module.IA.A", "module.IO.C"},
        {"kVOR300-D51-220", "module.IA.D", "module.IO.D"},
        {"kVOR300-d51-220", "module.IA.D", "module.IO.D"},
    };
    for (const auto& c : cases) {
        TkVOR300Modules model;
        model.SetVersion(QString::fromLatin1(c.code));
        EXPECT_EQ(model.ModuleID(1), QLatin1StringView(c.slot1)) << c.code;
        EXPECT_EQ(model.ModuleID(2), QLatin1StringView(c.slot2)) << c.code;
        // "module.IA." is 10 characters long, so index 10 is the module letter. ModuleType returns
        // that single letter.
        EXPECT_EQ(model.ModuleType(1), QString(QLatin1Char(c.slot1[10]))) << c.code;
        EXPECT_EQ(model.ModuleType(2), QString(QLatin1Char(c.slot2[10]))) << c.code;
        // The static ModuleTypeSV1 derives the same slot-1 type straight from a code string,
        // without a model.
        EXPECT_EQ(TkVOR300Modules::ModuleTypeSV1(QString::fromLatin1(c.code), 1), model.ModuleType(1)) << c.code;
    }
}

TEST(kVOR300Modules, OnlySlotTwoWritesTheCode)
{
    TkVOR300Modules model;
    // Writing slot 2 changes the code's module letter and re-derives slot 1 from it.
    model.SetModuleID(2, QStringLiteral("module.IO.D"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-D51-220"));
    EXPECT_EQ(model.ModuleID(1), QStringLiteral("module.IA.D"));
    // The code has no character for slot 1, so writing slot 1 changes ModuleID(1) and leaves the
    // version unchanged.
    model.SetModuleID(1, QStringLiteral("module.IA.A"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-D51-220"));
    model.SetModuleID(2, QStringLiteral("module.IO.C"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-C51-220"));
    EXPECT_EQ(model.ModuleID(1), QStringLiteral("module.IA.A"));
}

TEST(kVOR300Modules, SlotsAreOneAndTwo)
{
    TkVOR300Modules model;
    EXPECT_EQ(model.SlotCount(), 2);
    // Slot numbers come from a leading upper-case "X" and a digit, and only 1 and 2 are accepted.
    EXPECT_EQ(model.SlotOf(QStringLiteral("X1.text")), 1);
    EXPECT_EQ(model.SlotOf(QStringLiteral("X2.module.IO.8")), 2);
    for (const char* id : {"X3.text", "X0.figure", "x1.text", "text.IO.C.IN.1.1", ""}) {
        try {
            model.SlotOf(QString::fromLatin1(id));
            ADD_FAILURE() << id << " was accepted";
        } catch (const EkVORError& e) {
            // Each refused id is echoed after the message prefix, including the empty id.
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe ID slotu: ") + QLatin1StringView(id));
        }
    }
    int slot = 0;
    QList<int> walked;
    // GetNextSlot starts from 0 and yields 1, then 2, then returns false.
    while (model.GetNextSlot(slot))
        walked.append(slot);
    EXPECT_EQ(walked, (QList<int>{1, 2}));
}

TEST(kVOR300Fields, ValuesAndVersionCharacters)
{
    TkVOR300Modules model;
    model.SetVersion(QStringLiteral("kVOR300-cl4-048"));
    // A field id ends in its position in the code. In "kVOR300-cl4-048", index 8 is the module, 9
    // the current, 10 the voltage, and 12 starts the three-digit supply. ValueOf returns the field
    // upper-cased: "l" becomes "L".
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.Current.9")), QStringLiteral("L"));
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.Voltage.10")), QStringLiteral("4"));
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.Upn.12")), QStringLiteral("048"));
    // VersionOf returns the characters of any field, the module included, which ValueOf refuses.
    EXPECT_EQ(model.VersionOf(QStringLiteral("X2.module.IO.8")), QStringLiteral("C"));
    EXPECT_EQ(model.VersionOf(QStringLiteral("value.Upn.12")), QStringLiteral("048"));

    // Menu entries are passed whole. Only the field's leading characters are kept: "7 - In=5 A(m)"
    // sets current 7, and the supply entry sets "220".
    model.SetValueOf(QStringLiteral("value.Current.9"), QStringLiteral("7 - In=5 A(m)"));
    model.SetValueOf(QStringLiteral("value.Voltage.10"), QStringLiteral("1 - Un=100 V"));
    model.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("220 - Upn=220 VDC / 230 VAC"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-C71-220"));

    // Name and position must both match. A wrong position, a missing position or the module field
    // is refused by both ValueOf and SetValueOf.
    for (const char* id : {"X2.module.IO.8", "value.Upn.13", "value.Current", "value.Voltage.11"}) {
        EXPECT_THROW(model.ValueOf(QString::fromLatin1(id)), EkVORError) << id;
        EXPECT_THROW(model.SetValueOf(QString::fromLatin1(id), QStringLiteral("1")), EkVORError) << id;
    }
    try {
        model.VersionOf(QStringLiteral("value.Upn.13"));
        ADD_FAILURE() << "position 13 starts no field";
    } catch (const EkVORError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe ID znaku wersji: value.Upn.13"));
    }
    // None of the refused calls changed the code.
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-C71-220"));
}

TEST(kVOR300Catalogue, MenuCaptions)
{
    TkVOR300Modules model;
    // Catalogue order: the four I/O modules, then the two analog modules.
    EXPECT_EQ(model.CatalogueModuleIDs(), (QStringList{"module.IO.A", "module.IO.B", "module.IO.C", "module.IO.D",
                                                       "module.IA.A", "module.IA.D"}));
    const struct {
        const char* id;
        const char* prompt;
    } cases[] = {
        {"module.IO.A", "IO.A - wycofane z oferty"},
        {"module.IO.B", "IO.B - wycofane z oferty"},
        {"module.IO.C", "IO.C - 9 wejść, 11 wyjść, I1-3f, 3Io, U1-3f, 3Uo"},
        {"module.IO.D", "IO.D - 9 wejść, 11 wyjść, I1-3f, I2-3f, UL12, 3Uo"},
        {"module.IA.A", "IA.A"},
        {"module.IA.D", "IA.D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.GetModulePromptOf(QString::fromLatin1(c.id)), QString::fromUtf8(c.prompt)) << c.id;
        bool enabled = false;
        // Every catalogue module is selectable and enabled, A and B included.
        EXPECT_TRUE(model.CanSelectModule(QString::fromLatin1(c.id), QStringLiteral("module."), enabled));
        EXPECT_TRUE(enabled) << c.id;
    }
    TStrings styles;
    styles.Add(QStringLiteral("stale"));
    // One style only: StyleVersions returns false and clears the list it is given.
    EXPECT_FALSE(model.StyleVersions(styles));
    EXPECT_TRUE(styles.IsEmpty());
}

QStringList ValuesOf(TkVOR300Modules& aModel, const char* aID, QString& aPrompt)
{
    TStrings values;
    // The "stale" entry checks that GetValuesOf replaces the list instead of appending to it.
    values.Add(QStringLiteral("stale"));
    aModel.GetValuesOf(QString::fromLatin1(aID), values, aPrompt);
    return values.Texts();
}

TEST(kVOR300Catalogue, CurrentListDependsOnTheAnalogModule)
{
    const QStringList ofD{"1 - In=1 A(z)", "5 - In=5 A(z)", "6 - In=1 A(m)", "7 - In=5 A(m)"};
    const QStringList ofA{"1 - In=1 A(z), 3Ion=100 mA (Ferranti)",
                          "2 - In=1 A(z), 3Ion=1 A(z)",
                          "3 - In=1 A(z), 3Ion=5 A(z)",
                          "4 - In=5 A(z), 3Ion=1 A(z)",
                          "5 - In=5 A(z), 3Ion=100 mA (Ferranti)",
                          "6 - In=1 A(m), 3Ion=100 mA (Ferranti)",
                          "7 - In=5 A(m), 3Ion=100 mA (Ferranti)",
                          "9 - In=5 A(z), 3Ion=5 A(z)",
                          QString::fromUtf8("L - cewka Rogowskiego (÷1.5 V)"),
                          QString::fromUtf8("M - cewka Rogowskiego (÷5 V)"),
                          QString::fromUtf8("N - cewka Rogowskiego (÷9 V)"),
                          QString::fromUtf8("O - cewka Rogowskiego (÷30 V)")};
    TkVOR300Modules model;
    QString prompt;
    // The default code has I/O module C, so the list offers all 12 current codes of analog module
    // A, each starting with its code and " - ".
    EXPECT_EQ(ValuesOf(model, "value.Current.9", prompt), ofA);
    EXPECT_EQ(prompt, QStringLiteral("Typ kanałów prądowych"));
    model.SetModuleID(2, QStringLiteral("module.IO.D"));
    // With I/O module D, the list narrows to the four codes that D has.
    EXPECT_EQ(ValuesOf(model, "value.Current.9", prompt), ofD);

    // Every entry of either list can be picked under its own analog module.
    for (const char* io : {"module.IO.C", "module.IO.D"}) {
        model.SetModuleID(2, QString::fromLatin1(io));
        for (const QString& entry : ValuesOf(model, "value.Current.9", prompt)) {
            bool enabled = false;
            EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Current.9"), entry, enabled));
            EXPECT_TRUE(enabled) << io << " " << entry.toStdString();
        }
    }
}

TEST(kVOR300Catalogue, AnalogModuleDTakesOnlyItsCurrentCodes)
{
    TkVOR300Modules model;
    // Under D, only the first character of an entry decides. 1, 5, 6 and 7 are enabled, other
    // codes are not, and an empty entry is disabled.
    model.SetVersion(QStringLiteral("kVOR300-D51-220"));
    const struct {
        const char* entry;
        bool enabled;
    } cases[] = {{"1 - x", true}, {"5 - x", true}, {"6 - x", true}, {"7 - x", true},
                 {"2 - x", false}, {"9 - x", false}, {"L - x", false}, {"", false}};
    for (const auto& c : cases) {
        // The flag is preset to the opposite of the expected value, so the check passes only if
        // CanSelectValue writes it.
        bool enabled = !c.enabled;
        EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Current.9"), QString::fromLatin1(c.entry), enabled));
        EXPECT_EQ(enabled, c.enabled) << c.entry;
    }
    // Other fields are not restricted.
    bool enabled = false;
    // The current is the only field restricted by D, so a supply entry stays enabled.
    EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Upn.12"), QStringLiteral("024 - x"), enabled));
    EXPECT_TRUE(enabled);
}

TEST(kVOR300Catalogue, VoltageAndSupplyListsHeadingsAndHints)
{
    TkVOR300Modules model;
    QString prompt;
    EXPECT_EQ(ValuesOf(model, "value.Voltage.10", prompt), (QStringList{"1 - Un=100 V", "4 - Un=400 V"}));
    EXPECT_EQ(prompt, QStringLiteral("Typ kanałów napięciowych"));
    EXPECT_EQ(ValuesOf(model, "value.Upn.12", prompt),
              (QStringList{"024 - Upn=24 VDC", "048 - Upn=48 VDC", "060 - Upn=60 VDC", "110 - Upn=110 VDC",
                           "220 - Upn=220 VDC / 230 VAC"}));
    EXPECT_EQ(prompt, QStringLiteral("Pomocnicze napięcie zasilające"));
    // A module field has no value list. It gets an empty list under a generic heading.
    EXPECT_TRUE(ValuesOf(model, "X2.module.IO.8", prompt).isEmpty());
    EXPECT_EQ(prompt, QStringLiteral("Dostępne wartości"));

    const struct {
        const char* id;
        const char* hint;
    } hints[] = {
        {"value.Current.9", "Typ kanałów prądowych"},
        {"value.Voltage.10", "Typ kanałów napięciowych"},
        {"value.Upn.12", "Pomocnicze napięcie zasilające"},
        {"X2.module.IO.8", "Konfiguracja modułów"},
        {"X1.module.IA.8", ""},
        {"value.Usn.13", ""},
        {"X2.text", ""},
    };
    for (const auto& h : hints) {
        // The "stale" preset shows that the hint is overwritten even when it comes back empty.
        // Value fields reuse their list headings as hints. The I/O module field has its own hint,
        // while slot 1's module, an unknown position and plain text get an empty hint.
        QString hint = QStringLiteral("stale");
        model.GetValuesHintOf(QString::fromLatin1(h.id), hint);
        EXPECT_EQ(hint, QString::fromUtf8(h.hint)) << h.id;
    }
}

} // namespace
