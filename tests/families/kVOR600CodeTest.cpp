/*
 * Tests TkVOR600Modules as a code model: which version strings it accepts, how stored strings are
 * repaired and routed through the family table, and how the code's characters, the rack's 63
 * positions and the module catalogue are read and changed. Each test builds its own model, so no
 * state passes between tests, and a new model starts from DefaultCode and the default rack.
 * ErrorOf turns a raised EkVORError into its message, so error texts can be compared as strings.
 * ExpectEnabled runs tables of value availability checks against one model.
 */
#include "families/kVOR600/kVOR600Modules.h"
#include "families/kVORFamilies.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// 33 characters. The family name is at 0–6, the dashes at 7, 9, 13, 16, 28 and 30, and field
// characters fill the rest, such as W at 8 and the eleven-character part 15XXXXXXXXX at 17–27.
const QString DefaultCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");

// Returns the message of an EkVORError, or the marker "<no error>" when the call returns normally;
// other exceptions are not caught.
QString ErrorOf(const std::function<void()>& aCall)
{
    try {
        aCall();
    } catch (const EkVORError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

TEST(kVOR600Validation, LengthAndFamilyDecide)
{
    // CRLF joins the two lines of the wrong-family message.
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        QString code;
        bool valid;
        QStringList messages;
    } cases[] = {
        {DefaultCode, true, {}},
        // No field is checked: anything after the family name will do.
        {QStringLiteral("kVOR600") + QString(26, u'?'), true, {}},
        {DefaultCode.chopped(1), false, {QStringLiteral("Łańcuch symbolu wersji jest zbyt krótki!")}},
        {QString(), false, {QStringLiteral("Łańcuch symbolu wersji jest zbyt krótki!")}},
        {DefaultCode + u'2', false, {QStringLiteral("Łańcuch symbolu wersji jest zbyt długi!")}},
        {QStringLiteral("KVOR600") + DefaultCode.mid(7), false,
         {QStringLiteral("Nieprawidłowy kod kVOR!") + crlf + QStringLiteral("(jest KVOR600, wymagany kVOR600)")}},
    };
    // Traced lengths: chopped(1) leaves 32 characters and is too short, an appended character
    // gives 34 and is too long, and 7 + 26 question marks is exactly 33 and accepted. A wrong
    // family name of the right length gets the two-line message.
    for (const auto& c : cases) {
        TStrings errors;
        // 7 is not a rack version, so any write to style would show; every case requires it
        // unchanged.
        int style = 7;
        EXPECT_EQ(TkVOR600Modules::ValidateVersion(c.code, &errors, style), c.valid) << c.code.toStdString();
        EXPECT_EQ(errors.Texts(), c.messages) << c.code.toStdString();
        EXPECT_EQ(style, 7) << "the rack version is not part of the code";
    }
    int style = 0;
    // A null error list is accepted, and a code two characters short is still rejected.
    EXPECT_FALSE(TkVOR600Modules::ValidateVersion(DefaultCode.chopped(2), nullptr, style));
}

TEST(kVOR600Reconstruction, FieldsAreTakenByPosition)
{
    const struct {
        const char* stored;
        const char* repaired;
    } cases[] = {
        {"kVOR600-p-123-45-6", "kVOR600-P-123-45-6XXXXXXXXXX-X-22"},
        {"kVOR600 P 100 02", "kVOR600-P-100-02-XXXXXXXXXXX-X-22"},
        {"kVOR600--100", "kVOR600-W-100-00-XXXXXXXXXXX-X-22"},
        {"kVOR600-S-1234-123-5X-y-13-extra", "kVOR600-S-000-00-5XXXXXXXXXX-Y-13"},
        {"kVOR600-W-002-02-15XXXXXXXXX-Q-222", "kVOR600-W-002-02-15XXXXXXXXX-X-22"},
        // A too long analog part is kept whole; the result then fails validation.
        {"kVOR600-W-002-02-15XXXXXXXXXXX-J-11", "kVOR600-W-002-02-15XXXXXXXXXXX-J-11"},
        // Too few parts or a foreign prefix: returned unchanged.
        {"kVOR600-W", "kVOR600-W"},
        {"KVOR600-P", "KVOR600-P"},
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"},
    };
    // The expected outputs trace the repair. Parts split on dashes or spaces after the family
    // name, a lower-case field is upper-cased, an empty first field becomes W, and missing
    // trailing parts take X and 22. In the fourth case 1234 and 123 become 000 and 00, 5X is
    // padded with X to eleven characters and the eighth part is dropped. In the fifth, Q and 222
    // fall back to X and 22.
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR600Modules::ReconstructVersion(QString::fromLatin1(c.stored)), QString::fromLatin1(c.repaired))
            << c.stored;
}

TEST(kVOR600Reconstruction, StoredCodesRepairThroughTheFamilyTable)
{
    // The second argument is the requested rack version, and it comes back as styleVersion.
    const auto checked = TkVORFamilies::CheckStoredCode(QStringLiteral("kVOR600 P 100 02"), 1);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(checked->code, QStringLiteral("kVOR600-P-100-02-XXXXXXXXXXX-X-22"));
    EXPECT_EQ(checked->family, QStringLiteral("kVOR600"));
    EXPECT_EQ(checked->styleVersion, 1);
    // The requested rack version is applied to the new model; an unknown one gives two subracks.
    for (const auto& [requested, style] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}}) {
        const auto model = TkVORFamilies::CreateInstance(QStringLiteral("kVOR600"), requested);
        EXPECT_EQ(model->kVORFamily(), QStringLiteral("kVOR600"));
        EXPECT_EQ(model->StyleVersion(), style) << requested;
        EXPECT_EQ(model->Version(), DefaultCode);
    }
}

TEST(kVOR600Code, NewModelAndItsVersion)
{
    TkVOR600Modules model;
    EXPECT_EQ(model.Version(), DefaultCode);
    // 63 positions: three subracks of 21.
    EXPECT_EQ(model.SlotCount(), 63);
    EXPECT_EQ(model.StyleVersion(), 0);

    // An invalid code is ignored silently, a valid one replaces the whole code.
    model.SetVersion(QStringLiteral("kVOR600-P-100"));
    // Thirteen characters fail validation, so the default code remains.
    EXPECT_EQ(model.Version(), DefaultCode);
    const QString other = QStringLiteral("kVOR600-S-A3G-G1-7XXXXXXXXXX-J-13");
    // A valid code is stored as given, here already in upper case.
    model.SetVersion(other);
    EXPECT_EQ(model.Version(), other);
}

TEST(kVOR600Code, StyleVersionsAreTheSubrackCounts)
{
    TkVOR600Modules model;
    TStrings styles;
    styles.Add(QStringLiteral("stale"));
    // The call replaces the list, so the stale entry is gone. Each entry pairs a caption with rack
    // version 0 or 1.
    EXPECT_TRUE(model.StyleVersions(styles));
    EXPECT_EQ(styles.Items(), (QList<TStrings::Item>{{QStringLiteral("2 kasety"), 0}, {QStringLiteral("3 kasety"), 1}}));
    // Starting from 0: 1 is taken, 2 and -1 are ignored and leave 1, and 0 is taken again.
    for (const int value : {1, 2, -1, 0}) {
        const int before = model.StyleVersion();
        model.SetStyleVersion(value);
        EXPECT_EQ(model.StyleVersion(), value == 0 || value == 1 ? value : before) << value;
    }
}

TEST(kVOR600Code, ValueAndVersionCharactersAtFieldPositionsOnly)
{
    TkVOR600Modules model;
    // Lower-case input is stored upper-cased, so the reads below return S, X and Y.
    model.SetVersion(QStringLiteral("kVOR600-s-002-02-15xXXXXXXXX-y-22"));
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.QOP.8")), QStringLiteral("S"));
    // Position 19 is the third character of the analog part 15xXXXXXXXX.
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.QIC.19")), QStringLiteral("X"));
    // The field's name part is not checked, only its position.
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.any.29")), QStringLiteral("Y"));
    // The X3 slot prefix is accepted, and position 15 is the second digit of 02.
    EXPECT_EQ(model.VersionOf(QStringLiteral("X3.value.QBI.15")), QStringLiteral("2"));

    // Field positions in the 33-character code. Rejected are the dashes, position 0, 33 past the
    // end, and -1.
    const QStringList fields{"8", "10", "11", "12", "14", "15", "17", "18", "27", "29", "31", "32"};
    const QStringList fixed{"0", "7", "9", "13", "16", "28", "30", "33", "-1"};
    for (const QString& pos : fields) {
        // Any name part is accepted at a field position.
        EXPECT_NO_THROW(model.ValueOf(QStringLiteral("value.F.") + pos)) << pos.toStdString();
        EXPECT_NO_THROW(model.VersionOf(QStringLiteral("value.F.") + pos)) << pos.toStdString();
    }
    for (const QString& pos : fixed) {
        const QString id = QStringLiteral("value.IEC.") + pos;
        EXPECT_EQ(ErrorOf([&] { model.ValueOf(id); }), QStringLiteral("Nieprawidłowe ID wartości: ") + id);
        EXPECT_EQ(ErrorOf([&] { model.SetValueOf(id, QStringLiteral("J")); }),
                  QStringLiteral("Nieprawidłowe ID wartości: ") + id);
        EXPECT_EQ(ErrorOf([&] { model.VersionOf(id); }), QStringLiteral("Nieprawidłowe ID znaku wersji: ") + id);
    }
    // A non-numeric position is rejected as well.
    EXPECT_EQ(ErrorOf([&] { model.VersionOf(QStringLiteral("value.QOP.P")); }),
              QStringLiteral("Nieprawidłowe ID znaku wersji: value.QOP.P"));

    // A menu caption is passed whole; its first character is the code.
    model.SetValueOf(QStringLiteral("value.QIC.22"), QStringLiteral("5 - In=5 A(z)"));
    model.SetValueOf(QStringLiteral("value.Upn.32"), QStringLiteral("3 - Upn1=220 VDC / 230 VAC, Upn2=110 VDC"));
    // Position 22 is the sixth character of the analog part (17 + 5), so 15XXXXXXXXX becomes
    // 15XXX5XXXXX; position 32 turns 22 into 23.
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR600-S-002-02-15XXX5XXXXX-Y-23")) << "kept upper-cased";
}

TEST(kVOR600Code, SlotsAndTheirWalk)
{
    TkVOR600Modules model;
    QList<int> walked;
    int slot = 0;
    // The walk starts from 0, and once it ends, slot is 401, one past the last subrack.
    while (model.GetNextSlot(slot))
        walked.append(slot);
    EXPECT_EQ(slot, 401);
    ASSERT_EQ(walked.size(), 63);
    // Indices 19–22 cross from subrack 1 to subrack 2: positions run 1 to 21 in each subrack, so
    // 120 and 121 are followed by 201.
    EXPECT_EQ(walked.mid(19, 4), (QList<int>{120, 121, 201, 202}));
    EXPECT_EQ(walked.back(), 321);
    // A negative start gives the first slot, as 0 does.
    slot = -5;
    EXPECT_TRUE(model.GetNextSlot(slot));
    EXPECT_EQ(slot, 101);

    EXPECT_EQ(model.SlotOf(QStringLiteral("X221.text.CPU.QCX-50")), 221);
    // Rejected are position 0 or 22, subrack 4, subrack 0, a missing X prefix, and X22, whose
    // number gives no valid subrack.
    for (const char* id : {"X100.figure", "X122.figure", "X401.figure", "X0.figure", "figure", "X22"})
        EXPECT_EQ(ErrorOf([&] { model.SlotOf(QString::fromLatin1(id)); }),
                  QStringLiteral("Nieprawidłowe ID slotu: ") + QString::fromLatin1(id))
            << id;

    // Positions that are no slot read as empty and ignore writes.
    EXPECT_EQ(model.ModuleID(122), QStringLiteral("module.X.X"));
    // 122 and 322 lie past position 21, and 0 has no subrack, so none of these is a slot.
    model.SetModuleID(122, QStringLiteral("module.IO.QBI-40"));
    model.SetModuleName(0, QStringLiteral("AD1"));
    model.SetModuleAddr(322, 3);
    EXPECT_EQ(model.ModuleID(122), QStringLiteral("module.X.X"));
    EXPECT_EQ(model.ModuleName(0), QString());
    // A non-slot reads address 0, whereas empty real slots read -1.
    EXPECT_EQ(model.ModuleAddr(322), 0);
    // The default rack has no QBI module, so 0 confirms the write to 122 did not land.
    EXPECT_EQ(model.CountModules(QStringLiteral("QBI")), 0);
}

TEST(kVOR600Code, DefaultRack)
{
    TkVOR600Modules model;
    // Listed in walk order, where an address of -1 means none; all other positions hold
    // module.X.X.
    const QList<std::tuple<int, QString, int>> expected{
        {101, "module.IA.QUV-40", -1},     {106, "module.IA.QIC-40", 4},  {119, "module.PWR.QPS-20-Z1", -1},
        {121, "module.PWR.QPS-20-Z2", -1}, {202, "module.IO.QTO-40", 8},  {204, "module.IO.QTO-40", 4},
        {205, "module.IO.QTC-40", -1},     {220, "module.CPU.QCA-20K", -1}, {221, "module.CPU.QCX-50", -1},
    };
    QList<std::tuple<int, QString, int>> occupied;
    int slot = 0;
    while (model.GetNextSlot(slot)) {
        const TkVOR600ModuleConfig config = model.ConfigModule(slot);
        // Default modules carry no name.
        EXPECT_TRUE(config.name.isEmpty()) << slot;
        if (config.ID != QLatin1StringView("module.X.X"))
            occupied.append({slot, config.ID, config.addr});
        else
            EXPECT_EQ(config.addr, -1) << slot;
    }
    EXPECT_EQ(occupied, expected);
    EXPECT_EQ(model.ModuleType(106), QStringLiteral("QIC-40"));
    // ModuleType is the ID after its group, and X for an empty position.
    EXPECT_EQ(model.ModuleType(107), QStringLiteral("X"));
    // Asking with the IO group still gives the common empty module.
    EXPECT_EQ(model.EmptyModuleID(QStringLiteral("IO")), QStringLiteral("module.X.X"));

    // A new module in a position starts without name and address.
    model.SetModuleName(106, QStringLiteral("AJ1"));
    // The ID change drops the name AJ1 set just before, and the address goes back to -1.
    model.SetModuleID(106, QStringLiteral("module.IA.QUV-40-S"));
    EXPECT_EQ(model.ConfigModule(106), (TkVOR600ModuleConfig{QStringLiteral("module.IA.QUV-40-S"), QString(), -1}));
    // An empty ID reads as the empty module.
    model.SetModuleID(106, QString());
    EXPECT_EQ(model.ModuleID(106), QStringLiteral("module.X.X"));
}

TEST(kVOR600Code, CountsAndPresence)
{
    TkVOR600Modules model;
    model.SetModuleID(301, QStringLiteral("module.IA.QUV-40-R"));
    model.SetModuleID(302, QStringLiteral("module.IA.QRX-40"));
    model.SetModuleName(106, QStringLiteral("AJ3"));
    // A substring test on the whole ID: QUV-40 also counts QUV-40-R, QPS-20 both supplies.
    EXPECT_EQ(model.CountModules(QStringLiteral("QUV-40")), 2);
    // QPS-20 matches both default supplies, Z1 at 119 and Z2 at 121. The match is case-sensitive,
    // so qps-20 finds none.
    EXPECT_EQ(model.CountModules(QStringLiteral("QPS-20")), 2);
    EXPECT_EQ(model.CountModules(QStringLiteral("qps-20")), 0);
    // Each pattern is counted on its own: QUV matches 101 and 301, QUV-40-R matches 301 again, and
    // QRX matches 302, so 2 + 1 + 1 = 4.
    EXPECT_EQ(model.CountModules(QStringList{QStringLiteral("QUV"), QStringLiteral("QUV-40-R"), QStringLiteral("QRX")}), 4);
    EXPECT_TRUE(model.ModulePresent(QStringLiteral("QIC-40")));
    // With the name AJ3 at 106, the check is true with 3 and false with 1, and it is true again
    // with -2.
    EXPECT_TRUE(model.ModulePresent(QStringLiteral("QIC-40"), 3));
    EXPECT_FALSE(model.ModulePresent(QStringLiteral("QIC-40"), 1));
    EXPECT_TRUE(model.ModulePresent(QStringLiteral("QIC-40"), -2));
    EXPECT_FALSE(model.ModulePresent(QStringLiteral("QOP-50")));
}

TEST(kVOR600Catalogue, ModulesWidthsNamesAndCaptions)
{
    TkVOR600Modules model;
    const QStringList ids = model.CatalogueModuleIDs();
    // 29 catalogue entries, from the empty module to the double-width blank.
    ASSERT_EQ(ids.size(), 29);
    EXPECT_EQ(ids.first(), QStringLiteral("module.X.X"));
    EXPECT_EQ(ids.last(), QStringLiteral("module.X.Z2"));
    EXPECT_EQ(ids.indexOf(QStringLiteral("module.IO.QTC-40")), 19);

    const struct {
        const char* id;
        int width;
        const char* name;
        const char* caption;
    } cases[] = {
        {"module.IA.QIC-40", 2, "AJ1", "IA.QIC-40 - moduł 4 wejść prądowych "},
        {"module.IA.QSX-40", 1, "AU1", "IA.QSX-40 - moduł 4 wejść analogowych pętli prądowej 4-20mA "},
        {"module.IO.QBI-40", 1, "AD1", "IO.QBI-40 - moduł 8 wejść dwustanowych "},
        {"module.IO.QSO-40-C", 1, "YS1", "IO.QSO-40-C - moduł 8 niezależnych wyjść przekaźnikowych (4C, 4B) "},
        {"module.IO.QCO-40-E", 1, "YZ1",
         "IO.QCO-40-E - moduł 15 wyjść przekaźnikowych na wspólnym potencjale (14B) "},
        {"module.IO.QTO-40", 2, "YW1", "IO.QTO-40 - moduł 2 kompletów wyjść przekaźnikowych wyłączających "},
        {"module.IO.QTC-40", 1, "", "IO.QTC-40 - moduł sterowania wyjściami wyłączającymi "},
        {"module.PWR.QPS-20-Z2", 2, "", "PWR.QPS-20-Z2 - moduł zasilacza z jedną przetwornicą "},
        {"module.CPU.QCA-20K", 2, "", "CPU.QCA-20K - moduł komunikacji "},
        {"module.X.X", 1, "", "X.X - brak modułu"},
        {"module.X.Z2", 2, "", "X.Z2 - zaślepka podwójnej szerokości "},
        {"module.IO.QXX-99", 1, "", "IO.QXX-99 - "},
    };
    // An unknown ID still gets width 1, no name and a caption ending in " - ", while known
    // captions end with a space.
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(TkVOR600Modules::ModuleWidthOf(id), c.width) << c.id;
        EXPECT_EQ(TkVOR600Modules::DefaultModuleNameOf(id), QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(model.GetModulePromptOf(id), QString::fromUtf8(c.caption)) << c.id;
    }
    // Descriptions are looked up by full ID and may keep a %s placeholder; a partial ID gives an
    // empty text.
    EXPECT_EQ(TkVOR600Modules::ModuleDescriptionOf(QStringLiteral("module.CPU.QCM-70")),
              QStringLiteral("moduł komunikacji PRP %s"));
    EXPECT_EQ(TkVOR600Modules::ModuleDescriptionOf(QStringLiteral("module.CPU.QCM")), QString());
}

TEST(kVOR600Catalogue, CpuAndSupplyModulesOnlyOnce)
{
    TkVOR600Modules model;
    // Clears the default supply and CPU positions, then places one supply and one CPU elsewhere.
    for (int slot : {119, 121, 220, 221})
        model.SetModuleID(slot, QStringLiteral("module.X.X"));
    model.SetModuleID(110, QStringLiteral("module.PWR.QPS-20-Z1"));
    model.SetModuleID(111, QStringLiteral("module.CPU.QCX-50"));
    const struct {
        const char* id;
        bool enabled;
    } cases[] = {
        {"module.PWR.QPS-20-Z1", false}, {"module.PWR.QPS-20-Z2", true}, {"module.PWR.QPD-20", true},
        {"module.CPU.QCX-50", false},    {"module.CPU.QCA-20K", true},   {"module.IA.QIC-40", true},
        {"module.IO.QTO-40", true},      {"module.X.X", true},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected value, which proves it is written. Only
        // the exact IDs already placed are disabled, so QPS-20-Z2 and QPD-20 stay selectable.
        bool enabled = !c.enabled;
        // Every module is offered for every position, whatever the filter.
        EXPECT_TRUE(model.CanSelectModule(QString::fromLatin1(c.id), QStringLiteral("module.IO"), enabled)) << c.id;
        EXPECT_EQ(enabled, c.enabled) << c.id;
    }
}

TEST(kVOR600Catalogue, ValueListsAndPrompts)
{
    TkVOR600Modules model;
    const struct {
        const char* id;
        const char* prompt;
        QStringList entries;
    } cases[] = {
        {"value.QOP.8", "Konfiguracja panelu operatora",
         {"W - wbudowany w kasecie (bez modułu QOP-50)", "P - montowany niezależnie - wersja 1 (z modułem QOP-50)",
          "S - montowany niezależnie - wersja 2 (z modułem QOP-50)"}},
        {"value.QBI.15", "Napięcie sterujące (wejść dwustanowych)", {"1 - Usn=110 VDC", "2 - Usn=220 VDC"}},
        {"value.QIC.20", "Typ kanałów prądowych AJ3: zakres (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In",
         {"1 - In=1 A(z)", "4 - L1,2,3: In=5 A(z); L4: In=1 A(z)", "5 - In=5 A(z)", "6 - In=1 A(m)",
          "8 - L1,2,3: In=5 A(m); L4: In=5 A(z)", "9 - In=5 A(m)", "X - brak kanałów prądowych"}},
        {"value.IEC.29", "Konfiguracja IEC61850",
         {"X - porty LAN Z132, Z133 bez protokołu IEC61850", "Y - porty LAN Z132, Z133 z protokołem IEC61850",
          "J - porty LAN Z132, Z143 z protokołem IEC61850, porty Z141 A, Z141 B w wersji redundatnej PRP"}},
        {"value.Upn.31", "Pomocnicze napięcie zasilające",
         {"1 - jeden zasilacz QPS-20 z jedną przetwornicą", "2 - dwa niezależne redundatne zasilacze QPS-20",
          "3 - jeden zasilacz QPD-20 z dwiema przetwornicami"}},
        {"value.Upn.32", "Pomocnicze napięcie zasilające",
         {"1 - Upn=110 VDC", "2 - Upn=220 VDC / 230 VAC", "3 - Upn1=220 VDC / 230 VAC, Upn2=110 VDC"}},
        {"value.QBI.14", "Dostępne wartości", {}},
        {"value.QCO.10", "Dostępne wartości", {}},
        {"value.QUV.17", "Dostępne wartości", {}},
        {"value.qop.8", "Dostępne wartości", {}},
    };
    // The count fields 14, 10 and 17 have no list. Ids are case-sensitive, so value.qop.8 gets the
    // generic prompt.
    for (const auto& c : cases) {
        TStrings values;
        // The stale entry must be gone after each call, even when no list exists.
        values.Add(QStringLiteral("stale"));
        QString prompt;
        model.GetValuesOf(QString::fromLatin1(c.id), values, prompt);
        EXPECT_EQ(prompt, QString::fromUtf8(c.prompt)) << c.id;
        EXPECT_EQ(values.Texts(), c.entries) << c.id;
    }
}

TEST(kVOR600Catalogue, FieldHints)
{
    TkVOR600Modules model;
    const struct {
        const char* id;
        const char* hint;
    } cases[] = {
        {"value.QOP.8", "Konfiguracja panelu operatora"},
        {"value.QCO.10", "Liczba modułów wyjść przekaźnikowych QCO-YZ (15 przekaźników)"},
        {"value.QSO.11", "Liczba modułów wyjść przekaźnikowych QSO-YS (8 przekaźników)"},
        {"value.QTO.12", "Liczba modułów wyjść wyłączających QTO-YW (2 komplety styków)"},
        {"value.QBI.14", "Liczba modułów wejść dwustanowych QBI-AD"},
        {"value.QBI.15", "Napięcie sterujące (wejść dwustanowych)"},
        {"value.QUV.17", "Liczba modułów kanałów napięciowych QUV-AU"},
        {"value.QIC.27", "Typ kanałów prądowych QIC-AJ10"},
        {"value.IEC.29", "Konfiguracja IEC61850"},
        {"value.Upn.31", "Konfiguracja zasilaczy QP"},
        {"value.Upn.32", "Pomocnicze napięcie zasilające"},
        {"value.Upn.30", "Dostępne wartości"},
        {"value.iec.29", "Dostępne wartości"},
    };
    for (const auto& c : cases) {
        QString hint = QStringLiteral("stale");
        // Each call overwrites the hint. Position 30 is a dash and lower-case ids are not
        // recognised, so both get the generic text.
        model.GetValuesHintOf(QString::fromLatin1(c.id), hint);
        EXPECT_EQ(hint, QString::fromUtf8(c.hint)) << c.id;
    }
}

// One availability case: the field id, the start of a value caption, and the expected flag.
struct ValueCase {
    const char* field;
    const char* value;
    bool enabled;
};

void ExpectEnabled(TkVOR600Modules& aModel, std::initializer_list<ValueCase> aCases, const char* aRack)
{
    for (const ValueCase& c : aCases) {
        // The flag starts opposite to the expectation, so a call that does not write it fails;
        // CanSelectValue itself must return true.
        bool enabled = !c.enabled;
        EXPECT_TRUE(aModel.CanSelectValue(QString::fromLatin1(c.field), QString::fromLatin1(c.value), enabled));
        EXPECT_EQ(enabled, c.enabled) << aRack << ": " << c.field << " " << c.value;
    }
}

TEST(kVOR600Catalogue, ValuesEnabledByTheRack)
{
    TkVOR600Modules model;
    model.SetModuleName(106, QStringLiteral("AJ3"));
    // In the default rack all three panel options are off, and IEC61850 allows X and Y in either
    // case but not J. Of the current-channel fields, 20 is open while 18 is not.
    ExpectEnabled(model,
                  {{"value.QOP.8", "W - wbudowany", false},
                   {"value.QOP.8", "P - montowany", false},
                   {"value.QOP.8", "S - montowany", false},
                   {"value.IEC.29", "X - porty", true},
                   {"value.IEC.29", "y - porty", true},
                   {"value.IEC.29", "J - porty", false},
                   {"value.Upn.31", "1 - jeden", false},
                   {"value.Upn.32", "1 - Upn", true},
                   {"value.QIC.20", "5 - In", true},
                   {"value.QIC.18", "5 - In", false},
                   {"value.QBI.15", "2 - Usn", true}},
                  "default rack, AJ3");

    // Adding QOP-50 and QCM-70 opens P and S but not W for the panel, and leaves J as the only
    // IEC61850 choice.
    model.SetModuleID(301, QStringLiteral("module.CPU.QOP-50"));
    model.SetModuleID(302, QStringLiteral("module.CPU.QCM-70"));
    ExpectEnabled(model,
                  {{"value.QOP.8", "W - wbudowany", false},
                   {"value.QOP.8", "p - montowany", true},
                   {"value.QOP.8", "S - montowany", true},
                   {"value.IEC.29", "X - porty", false},
                   {"value.IEC.29", "Y - porty", false},
                   {"value.IEC.29", "j - porty", true}},
                  "with QOP-50 and QCM-70");
}

} // namespace
