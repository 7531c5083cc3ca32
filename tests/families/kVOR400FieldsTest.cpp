/*
 * Tests the TkVOR400Modules field model: the default code of each style, how SetVersion,
 * SetModuleID and SetValueOf write the code, and how slot numbers and field ids map onto its
 * characters. Field ids name a character position, e.g. value.Usn.30 or X2.module.CPU.15, and the
 * same position can be valid in one style and an error in the other. Catalogue tests cover module
 * prompts, value lists, hints and which values CanSelectValue disables. Failures arrive as
 * EkVORError, which a helper turns into its message.
 */
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

using Layout400::sv1;
using Layout400::sv2;

// Returns the EkVORError message, or an empty text when nothing was thrown. Any other exception
// propagates and fails the test.
QString ErrorOf(const std::function<void()>& aCall)
{
    try {
        aCall();
    } catch (const EkVORError& error) {
        return error.Message();
    }
    return {};
}

TEST(kVOR400Model, NewInstancesHoldTheStyleDefaults)
{
    // sv2 reports style 0 and sv1 style 1, and each starts from its own default code.
    TkVOR400Modules modern(sv2);
    EXPECT_EQ(modern.Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX"));
    EXPECT_EQ(modern.StyleVersion(), 0);
    EXPECT_EQ(modern.SVGVersionName(), QStringLiteral("kVOR400_VERSION2"));
    EXPECT_EQ(modern.SVGConnectorsName(), QStringLiteral("kVOR400_CONNECTORS"));
    // Seven slots: IA, CPU, four IO modules and the supply.
    EXPECT_EQ(modern.SlotCount(), 7);
    EXPECT_FALSE(modern.EditMode());

    TkVOR400Modules old(sv1);
    EXPECT_EQ(old.Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"));
    EXPECT_EQ(old.StyleVersion(), 1);
    EXPECT_EQ(old.SVGVersionName(), QStringLiteral("kVOR400_VERSION1"));
}

TEST(kVOR400Model, VersionWriteKeepsTheOldCodeWhenInvalid)
{
    TkVOR400Modules model(sv2);
    // A valid code replaces the old one as given.
    model.SetVersion(QStringLiteral("kVOR400-S-KXAT-YF-B1577-24-2122"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR400-S-KXAT-YF-B1577-24-2122"));
    // A code with anything after its last field is no code of the family either.
    for (const char* rejected : {"kVOR300-C51-220", "kVOR400-Q-XXXX-XP-XXXXX-22-XXXX", "", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX?"}) {
        // Each rejected code leaves the stored code untouched: one from another family, one with
        // an unknown panel letter, an empty one, and one with a trailing character.
        model.SetVersion(QString::fromLatin1(rejected));
        EXPECT_EQ(model.Version(), QStringLiteral("kVOR400-S-KXAT-YF-B1577-24-2122")) << rejected;
    }
}

TEST(kVOR400Model, StyleVersionWriteStoresOnlyKnownStyles)
{
    TkVOR400Modules model(sv2);
    model.SetStyleVersion(1);
    EXPECT_EQ(model.StyleVersion(), 1);
    // 7 is not a known style, so the write is ignored. The earlier switch to style 1 did not
    // rewrite the stored code either.
    model.SetStyleVersion(7);
    EXPECT_EQ(model.StyleVersion(), 1);
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX"));
}

TEST(kVOR400Model, ModuleIDsOfEverySlot)
{
    TkVOR400Modules modern(sv2);
    // A lower-case code is accepted, and the ids read it back in upper case.
    modern.SetVersion(QStringLiteral("kVOR400-s-kxat-yf-b1577-14-2122"));
    const QStringList expected{QStringLiteral("module.IA.B"),  QStringLiteral("module.CPU.YF"),
                               QStringLiteral("module.IO.T"),  QStringLiteral("module.IO.A"),
                               QStringLiteral("module.IO.X"),  QStringLiteral("module.IO.K"),
                               QStringLiteral("module.2xPWR.14")};
    // Slots 3 to 6 read positions 13, 12, 11 and 10 in that order, so kxat gives T, A, X and K.
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(modern.ModuleID(slot), expected.at(slot - 1)) << slot;
    // Slots outside 1 to 7 give an empty id rather than an error, and ModuleType does the same.
    EXPECT_EQ(modern.ModuleID(0), QString());
    EXPECT_EQ(modern.ModuleID(8), QString());
    EXPECT_EQ(modern.ModuleType(2), QStringLiteral("YF"));
    EXPECT_EQ(modern.ModuleType(9), QString());

    TkVOR400Modules old(sv1);
    old.SetVersion(QStringLiteral("kVOR400-P-XXAB-XP-A13-024-110"));
    // sv1 supplies use the PWR prefix with three digits; sv2 supplies use 2xPWR with two
    // characters.
    EXPECT_EQ(old.ModuleID(7), QStringLiteral("module.PWR.024"));
    EXPECT_EQ(old.ModuleID(3), QStringLiteral("module.IO.B"));
    EXPECT_EQ(old.ModuleType(7), QStringLiteral("024"));
}

TEST(kVOR400Model, MissingDoubleSupplyIsNormalisedWhenRead)
{
    const struct {
        const char* pair;
        const char* module;
    } cases[] = {{"21", "module.2xPWR.22"}, {"41", "module.2xPWR.44"}, {"42", "module.2xPWR.44"},
                 {"24", "module.2xPWR.24"}, {"2X", "module.2xPWR.2X"}};
    // Each rewritten pair comes back with its second character copied from the first, both in the
    // slot 7 id and at positions 24-25 of Version(). The pairs 24 and 2X are kept.
    for (const auto& c : cases) {
        TkVOR400Modules model(sv2);
        model.SetVersion(QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-%1-XXXX").arg(QLatin1StringView(c.pair)));
        EXPECT_EQ(model.ModuleID(7), QLatin1StringView(c.module)) << c.pair;
        EXPECT_EQ(model.Version().mid(24, 2), QLatin1StringView(c.module).right(2)) << c.pair;
    }
}

TEST(kVOR400Model, SetModuleIDWritesTheCodeUnchecked)
{
    TkVOR400Modules modern(sv2);
    // Nothing is validated. The type is upper-cased, an X2. prefix in front is accepted, slot 8
    // changes nothing, and module.IO with no type leaves slot 4's position at X.
    modern.SetModuleID(1, QStringLiteral("module.IA.B"));
    modern.SetModuleID(2, QStringLiteral("X2.module.CPU.jx"));
    modern.SetModuleID(3, QStringLiteral("module.IO.A"));
    modern.SetModuleID(6, QStringLiteral("module.IO.K"));
    modern.SetModuleID(7, QStringLiteral("module.2xPWR.14"));
    modern.SetModuleID(8, QStringLiteral("module.IO.A"));
    modern.SetModuleID(4, QStringLiteral("module.IO"));
    EXPECT_EQ(modern.Version(), QStringLiteral("kVOR400-P-KXXA-JX-BXXXX-14-XXXX")) << "codes are written upper-cased";

    TkVOR400Modules old(sv1);
    old.SetModuleID(7, QStringLiteral("module.PWR.024"));
    // Q is no known IO type, yet it is written at position 11.
    old.SetModuleID(5, QStringLiteral("module.IO.Q"));
    EXPECT_EQ(old.Version(), QStringLiteral("kVOR400-P-XQXX-XP-XXX-024-220"));
}

TEST(kVOR400Model, SlotOfAcceptsOnlySlotsOneToSeven)
{
    TkVOR400Modules model(sv2);
    // Only an upper-case X followed by 1 to 7 names a slot. X8, X0, a lower-case x and ids without
    // the prefix raise an error quoting the id.
    EXPECT_EQ(model.SlotOf(QStringLiteral("X7.state")), 7);
    for (const char* id : {"X8.text", "X0.text", "x1.text", "text.IO.A.IN.1.1", ""})
        EXPECT_EQ(ErrorOf([&] { model.SlotOf(QString::fromLatin1(id)); }),
                  QStringLiteral("Nieprawidłowe ID slotu: %1").arg(QLatin1StringView(id)))
            << id;
}

TEST(kVOR400Model, VersionOfFieldsByStyle)
{
    TkVOR400Modules modern(sv2);
    modern.SetVersion(QStringLiteral("kVOR400-s-kxat-yf-b1577-24-2122"));
    // The number after the field name is the first code position the field occupies. A position
    // the field does not own raises, such as Usn.26 in sv2, Upn.23 at a separator or CPU.16 inside
    // the CPU field.
    EXPECT_EQ(modern.VersionOf(QStringLiteral("X2.module.CPU.15")), QStringLiteral("YF"));
    EXPECT_EQ(modern.VersionOf(QStringLiteral("X6.module.IO.10")), QStringLiteral("K"));
    EXPECT_EQ(modern.VersionOf(QStringLiteral("value.QOP.8")), QStringLiteral("S"));
    EXPECT_EQ(modern.VersionOf(QStringLiteral("value.Usn.27")), QStringLiteral("2"));
    for (const char* id : {"value.Usn.26", "value.Upn.23", "X2.module.CPU.16", "value.QOP", "value.QOP.x"})
        EXPECT_EQ(ErrorOf([&] { modern.VersionOf(QString::fromLatin1(id)); }),
                  QStringLiteral("Nieprawidłowe ID znaku wersji: %1").arg(QLatin1StringView(id)))
            << id;

    TkVOR400Modules old(sv1);
    old.SetVersion(QStringLiteral("kVOR400-P-XXAB-XP-A13-024-110"));
    // sv1 fields are three characters wide, so Usn.26 returns 110 and Upn.22 returns 024. Position
    // 21 is a separator in sv1.
    EXPECT_EQ(old.VersionOf(QStringLiteral("value.Usn.26")), QStringLiteral("110"));
    EXPECT_EQ(old.VersionOf(QStringLiteral("value.Upn.22")), QStringLiteral("024"));
    EXPECT_FALSE(ErrorOf([&] { old.VersionOf(QStringLiteral("value.Current.21")); }).isEmpty());
}

TEST(kVOR400Model, ValueOfReadsAndWritesValueFieldsOnly)
{
    TkVOR400Modules modern(sv2);
    // The default sv2 Upn1 is 2.
    EXPECT_EQ(modern.ValueOf(QStringLiteral("value.Upn.24")), QStringLiteral("2"));
    // Only the leading code of a value-list line is stored, upper-cased: 'X - brak zasilacza'
    // writes X at 25, and 'l - ...' writes L at 19.
    modern.SetValueOf(QStringLiteral("value.Upn.25"), QStringLiteral("X - brak zasilacza"));
    modern.SetValueOf(QStringLiteral("value.Current.19"), QStringLiteral("l - %s (÷1.5 V)"));
    EXPECT_EQ(modern.Version(), QStringLiteral("kVOR400-P-XXXX-XP-XLXXX-2X-XXXX"));
    EXPECT_EQ(modern.ValueOf(QStringLiteral("value.Current.19")), QStringLiteral("L"));
    // Usn.26 lies outside sv2's control voltages, module ids are not values, IA is no value name,
    // and Upn lacks a position. Reading and writing raise the same message.
    for (const char* id : {"value.Usn.26", "X2.module.CPU.15", "value.IA.18", "value.Upn"}) {
        const QString expected = QStringLiteral("Nieprawidłowe ID wartości: %1").arg(QLatin1StringView(id));
        EXPECT_EQ(ErrorOf([&] { modern.ValueOf(QString::fromLatin1(id)); }), expected) << id;
        EXPECT_EQ(ErrorOf([&] { modern.SetValueOf(QString::fromLatin1(id), QStringLiteral("1")); }), expected) << id;
    }

    TkVOR400Modules old(sv1);
    // sv1 keeps a three-character supply code and a one-character voltage, giving 024 at 22 and S
    // at 20.
    old.SetValueOf(QStringLiteral("value.Upn.22"), QStringLiteral("024 - Upn=24 VDC"));
    old.SetValueOf(QStringLiteral("value.Voltage.20"), QStringLiteral("S - U1n=100 V, 3Uon, U2n - wyk.specjalne"));
    EXPECT_EQ(old.Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXS-024-220"));
    EXPECT_EQ(old.ValueOf(QStringLiteral("value.Upn.22")), QStringLiteral("024"));
    // Position 24 lies inside sv1's supply field but is not its start.
    EXPECT_FALSE(ErrorOf([&] { old.ValueOf(QStringLiteral("value.Upn.24")); }).isEmpty());
}

TEST(kVOR400Model, CanSelectValueDisablesWhatTheDeviceCannotHave)
{
    TkVOR400Modules model(sv2);
    bool enabled = true;
    const QString upn110 = QStringLiteral("1 - Upn=110 VDC (wycofane z oferty)");
    // CanSelectValue returns true and sets enabled: for Upn1, option 1 is disabled while 4 is
    // allowed.
    EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Upn.24"), upn110, enabled));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Upn.24"), QStringLiteral("4 - Upn=24 VDC"), enabled));
    EXPECT_TRUE(enabled);

    // Position 24 holds 2: a second supply of 110 V does not exist beside it.
    model.CanSelectValue(QStringLiteral("value.Upn.25"), upn110, enabled);
    EXPECT_FALSE(enabled);
    // With Upn1 set to 1, a second 110 V supply is allowed; with 4, a second supply of code 2 is
    // not.
    model.SetValueOf(QStringLiteral("value.Upn.24"), QStringLiteral("1"));
    model.CanSelectValue(QStringLiteral("value.Upn.25"), upn110, enabled);
    EXPECT_TRUE(enabled);
    model.SetValueOf(QStringLiteral("value.Upn.24"), QStringLiteral("4"));
    model.CanSelectValue(QStringLiteral("value.Upn.25"), QStringLiteral("2 - Upn=110 VDC / 220 VDC / 230 VAC"), enabled);
    EXPECT_FALSE(enabled);

    // Without a module in slot 3 only "X" is available for its control voltage.
    for (const char* line : {"1 - Usn=110 VDC", "2 - Usn=220 VDC / 230 VAC", "4 - Usn=24 VDC", "X - brak modułu IO"}) {
        model.CanSelectValue(QStringLiteral("value.Usn.30"), QString::fromUtf8(line), enabled);
        EXPECT_EQ(enabled, line[0] == 'X') << line;
    }
    // Once slot 3 holds IO type A, position 30 offers voltages. Position 27 belongs to slot 6,
    // which is still empty.
    model.SetModuleID(3, QStringLiteral("module.IO.A"));
    model.CanSelectValue(QStringLiteral("value.Usn.30"), QStringLiteral("2 - Usn=220 VDC / 230 VAC"), enabled);
    EXPECT_TRUE(enabled);
    model.CanSelectValue(QStringLiteral("value.Usn.27"), QStringLiteral("2 - Usn=220 VDC / 230 VAC"), enabled);
    EXPECT_FALSE(enabled);
}

TEST(kVOR400Model, SupplyValuesConcernSlotSeven)
{
    TkVOR400Modules model(sv2);
    QList<int> visited;
    // Records each slot that the method reports.
    const TInsertModuleIn record = [&visited](int aSlot) { visited.append(aSlot); };
    model.SelectModuleAssocToValue(QStringLiteral("value.Upn.25"), record);
    model.SelectModuleAssocToValue(QStringLiteral("value.Usn.27"), record);
    model.SelectModuleAssocToValue(QStringLiteral("value.Upn.24"), {});
    // Only Upn.25 reported a slot. The control voltage Usn.27 gives none, and the call with an
    // empty callback added nothing.
    EXPECT_EQ(visited, QList<int>{7});
}

TEST(kVOR400Model, InstanceIdentityAndStyles)
{
    TkVOR400Modules model(sv1);
    // Identity needs both the family name and the style number.
    EXPECT_TRUE(model.SameInstance(QStringLiteral("kVOR400"), 1));
    EXPECT_FALSE(model.SameInstance(QStringLiteral("kVOR400"), 0));
    EXPECT_FALSE(model.SameInstance(QStringLiteral("kVOR600"), 1));

    TStrings styles;
    // Each style entry pairs a code tail with its style number, sv2 (0) first.
    EXPECT_TRUE(model.StyleVersions(styles));
    ASSERT_EQ(styles.Count(), 2);
    EXPECT_EQ(styles.Text(0), QStringLiteral("...XXX-22-XXX2"));
    EXPECT_EQ(styles.Object(0), 0);
    EXPECT_EQ(styles.Text(1), QStringLiteral("...XXX-220-220"));
    EXPECT_EQ(styles.Object(1), 1);
}

TEST(kVOR400Catalogue, PromptsAndOrder)
{
    TkVOR400Modules model(sv2);
    QStringList ids = model.CatalogueModuleIDs();
    // The catalogue lists IO types first, IA from index 15 and CPU from index 26, and ends with
    // sv1's supply ids even in an sv2 model. No id appears twice.
    EXPECT_EQ(ids.size(), 49);
    EXPECT_EQ(ids.first(), QStringLiteral("module.IO.X"));
    EXPECT_EQ(ids.indexOf(QStringLiteral("module.IA.X")), 15);
    EXPECT_EQ(ids.indexOf(QStringLiteral("module.CPU.XP")), 26);
    EXPECT_EQ(ids.last(), QStringLiteral("module.PWR.220"));
    EXPECT_EQ(ids.removeDuplicates(), 0);

    // A prompt is the id without its module. prefix, then the description. 2xPWR.21, a pair
    // rewritten on read, and unknown ids come back without a description.
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IO.K")),
              QStringLiteral("IO.K - 6(6x1) wejść dwustanowych, 3 wyjścia przekaźnikowe, 3 wyjścia kontaktronowe mocne"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.CPU.JX")),
              QStringLiteral("CPU.JX - COM1 \u2013 przewodowy, COM2 \u2013 brak, LAN \u2013 przewodowy i światłowodowy, "
                             "PRP-A,B \u2013 IEC61850 w wersji redundantnej PRP"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.2xPWR.1X")), QStringLiteral("2xPWR.1X - Upn1=110 V; Upn2 - brak"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.2xPWR.21")), QStringLiteral("2xPWR.21"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("bogus")), QStringLiteral("bogus"));
}

// lines is a QStringList so that expected lines can be built with arg().
struct ListCase {
    Layout400::Style style;
    const char* id;
    const char* prompt;
    QStringList lines;
};

TEST(kVOR400Catalogue, ValueListsOfBothStyles)
{
    const QString rogowski = QStringLiteral("cewka Rogowskiego");
    // Upn2's list ends with X, which Upn1's lacks. sv1's control voltage is a single list of
    // three-digit codes.
    const ListCase cases[] = {
        {sv2, "value.QOP.8", "Dostępne wartości",
         {QStringLiteral("P - z panelem operatora w wersji 1"), QStringLiteral("S - z panelem operatora w wersji 2"),
          QStringLiteral("X - bez panelu operatora")}},
        {sv2, "value.Current.20", "Typ kanałów prądowych (I2/I3)",
         {QStringLiteral("1 - In=1 A(z)"), QStringLiteral("2 - In=1 A(m)"), QStringLiteral("5 - In=5 A(z)"),
          QStringLiteral("6 - In=5 A(m)"), QStringLiteral("7 - In=100 mA(Ferranti)"),
          QStringLiteral("L - %1 (\u00f71.5 V)").arg(rogowski), QStringLiteral("M - %1 (\u00f75 V)").arg(rogowski),
          QStringLiteral("N - %1 (\u00f79 V)").arg(rogowski), QStringLiteral("O - %1 (\u00f730 V)").arg(rogowski),
          QStringLiteral("X - brak kanału prądowego")}},
        {sv2, "value.Upn.24", "Pomocnicze napięcie zasilające Upn1",
         {QStringLiteral("1 - Upn=110 VDC (wycofane z oferty)"), QStringLiteral("2 - Upn=110 VDC / 220 VDC / 230 VAC"),
          QStringLiteral("4 - Upn=24 VDC")}},
        {sv2, "value.Upn.25", "Pomocnicze napięcie zasilające Upn2",
         {QStringLiteral("1 - Upn=110 VDC (wycofane z oferty)"), QStringLiteral("2 - Upn=110 VDC / 220 VDC / 230 VAC"),
          QStringLiteral("4 - Upn=24 VDC"), QStringLiteral("X - brak zasilacza")}},
        {sv2, "value.Usn.28", "Napięcie sterujące (wejść dwustanowych) modułu IO3",
         {QStringLiteral("1 - Usn=110 VDC"), QStringLiteral("2 - Usn=220 VDC / 230 VAC"), QStringLiteral("4 - Usn=24 VDC"),
          QStringLiteral("X - brak modułu IO")}},
        {sv1, "value.Voltage.20", "Typ kanałów napięciowych",
         {QStringLiteral("1 - Un=100 V"), QStringLiteral("3 - U1n=100 V, 3Uon=U2n=400 V"), QStringLiteral("4 - Un=400 V"),
          QStringLiteral("S - U1n=100 V, 3Uon, U2n - wyk.specjalne"), QStringLiteral("X - brak kanału napięciowego")}},
        {sv1, "value.Usn.26", "Napięcie sterujące (wejść dwustanowych)",
         {QStringLiteral("024 - Usn=24 VDC"), QStringLiteral("110 - Usn=110 VDC"), QStringLiteral("220 - Usn=220 VDC / 230 VAC")}},
        {sv1, "value.Bogus.8", "Dostępne wartości", {}},
        {sv2, "X1.module.IA.18", "Dostępne wartości", {}},
    };
    for (const ListCase& c : cases) {
        TkVOR400Modules model(c.style);
        TStrings values;
        // The stale entry must be gone afterwards, even for ids that have no list.
        values.Add(QStringLiteral("stale"));
        QString prompt;
        model.GetValuesOf(QString::fromLatin1(c.id), values, prompt);
        // Ids with no list of their own, module ids included, get the generic prompt.
        EXPECT_EQ(prompt, QString::fromUtf8(c.prompt)) << c.id;
        EXPECT_EQ(values.Texts(), c.lines) << c.id;
    }
}

TEST(kVOR400Catalogue, ListSizesOfTheRemainingFields)
{
    TkVOR400Modules old(sv1);
    TStrings values;
    QString prompt;
    // The sv1 current list folds module-dependent meanings into one entry, as index 3 shows.
    old.GetValuesOf(QStringLiteral("value.Current.19"), values, prompt);
    EXPECT_EQ(prompt, QStringLiteral("Typ kanałów prądowych"));
    EXPECT_EQ(values.Count(), 10);
    EXPECT_EQ(values.Text(3), QStringLiteral("4 - [B,G: I1n=5 A(z), I2n=1 A(z)][D: I[1|2|3]n=5 A, I4n=1 A]"));

    TkVOR400Modules modern(sv2);
    // The same TStrings is reused, and its count follows each call's list: 8 voltage codes, then
    // 10 current codes.
    modern.GetValuesOf(QStringLiteral("value.Voltage.22"), values, prompt);
    EXPECT_EQ(values.Count(), 8);
    modern.GetValuesOf(QStringLiteral("value.Current.22"), values, prompt);
    EXPECT_EQ(prompt, QStringLiteral("Dostępne wartości"));
    EXPECT_EQ(values.Count(), 10);
}

TEST(kVOR400Catalogue, ControlVoltageOutsideTheFourModulesRaises)
{
    TkVOR400Modules modern(sv2);
    TStrings values;
    QString prompt;
    // Only positions 27 to 30 carry sv2 control voltages. Positions 26 and 31 raise with the
    // position in brackets, from GetValuesOf and GetValuesHintOf alike.
    EXPECT_EQ(ErrorOf([&] { modern.GetValuesOf(QStringLiteral("value.Usn.26"), values, prompt); }),
              QStringLiteral("Nieprawidłowy numer wartości Usn: [26]"));
    EXPECT_EQ(ErrorOf([&] { modern.GetValuesHintOf(QStringLiteral("value.Usn.31"), prompt); }),
              QStringLiteral("Nieprawidłowy numer wartości Usn: [31]"));
}

TEST(kVOR400Catalogue, Hints)
{
    const struct {
        Layout400::Style style;
        const char* id;
        const char* hint;
    } cases[] = {
        {sv2, "value.QOP.8", "Konfiguracja panelu operatora"},
        {sv2, "value.Current.21", "Typ kanałów prądowych (3Io/I4)"},
        {sv2, "value.Current.23", "Dostępne wartości"},
        {sv1, "value.Current.19", "Typ kanałów prądowych"},
        {sv1, "value.Voltage.20", "Typ kanałów napięciowych"},
        {sv2, "value.Upn.25", "Pomocnicze napięcie zasilające Upn2"},
        {sv1, "value.Upn.22", "Pomocnicze napięcie zasilające"},
        {sv2, "value.Usn.30", "Napięcie sterujące (wejść dwustanowych) modułu IO1"},
        {sv2, "X1.module.IA.18", "Konfiguracja modułu IA"},
        {sv2, "X4.module.IO.12", "Konfiguracja modułu IO"},
        {sv1, "X2.module.CPU.15", "Konfiguracja modułu CPU"},
        {sv2, "X7.module.2xPWR.24", "Dostępne wartości"},
        {sv2, "nothing", "Dostępne wartości"},
    };
    // Hints mostly repeat the value-list prompt, but the panel and module ids get their own hint.
    // Current.23, the supply module id and unknown ids fall back to the generic text.
    for (const auto& c : cases) {
        TkVOR400Modules model(c.style);
        QString prompt;
        model.GetValuesHintOf(QString::fromLatin1(c.id), prompt);
        EXPECT_EQ(prompt, QString::fromUtf8(c.hint)) << c.id;
    }
}

} // namespace
