// The kVOR200 model's answers to the editor: redrawn and modules, fields of the version symbol,
// value lists with their conditions, hints, menu captions and styles.
#include "families/kVOR200/kVOR200Modules.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

using Layout200::sv1;
using Layout200::sv2;

// Runs the call and returns the EkVORError message. When nothing is thrown it returns a marker
// text that no expected message equals. Other exception types are not caught.
QString MessageOf(const std::function<void()>& aCall)
{
    try {
        aCall();
    } catch (const EkVORError& e) {
        return e.Message();
    }
    return QStringLiteral("(nothing raised)");
}

// The sv2 and sv1 defaults share the family and channels "A5X" and differ after them. Each style
// has its own version symbol name.
TEST(kVOR200Model, NewModelsHoldTheirStyleDefaults)
{
    TkVOR200Modules modern(sv2);
    TkVOR200Modules old(sv1);
    EXPECT_EQ(modern.Version(), QStringLiteral("kVOR200-A5X-A-2"));
    EXPECT_EQ(old.Version(), QStringLiteral("kVOR200-A5X-220"));
    EXPECT_EQ(modern.SVGVersionName(), QStringLiteral("kVOR200_VERSION2"));
    EXPECT_EQ(old.SVGVersionName(), QStringLiteral("kVOR200_VERSION1"));
    EXPECT_EQ(modern.SVGConnectorsName(), QStringLiteral("kVOR200_CONNECTORS"));
    EXPECT_EQ(modern.SlotCount(), 2);
    EXPECT_EQ(modern.kVORFamily(), QStringLiteral("kVOR200"));
}

// StyleVersions lists sv2 first as "XXX-X-2", then sv1 as "XXX-220". SameInstance needs the exact
// family name, case included, and the model's own style.
TEST(kVOR200Model, StylesAndInstances)
{
    TkVOR200Modules model(sv2);
    TStrings styles;
    EXPECT_TRUE(model.StyleVersions(styles));
    EXPECT_EQ(styles.Items(), (QList<TStrings::Item>{{QStringLiteral("XXX-X-2"), sv2}, {QStringLiteral("XXX-220"), sv1}}));
    EXPECT_TRUE(model.SameInstance(QStringLiteral("kVOR200"), sv2));
    EXPECT_FALSE(model.SameInstance(QStringLiteral("kVOR200"), sv1));
    EXPECT_FALSE(model.SameInstance(QStringLiteral("KVOR200"), sv2));
    // Writing the style accepts only the two styles and leaves the code as it is.
    model.SetStyleVersion(1);
    EXPECT_EQ(model.StyleVersion(), sv1);
    // 2 is refused, so the style stays sv1 from the previous call.
    model.SetStyleVersion(2);
    EXPECT_EQ(model.StyleVersion(), sv1);
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-A5X-A-2"));
}

// SetVersion keeps the current code when the new one fails validation. The cases are a bad module,
// another family, an empty code, and a code one character too long.
TEST(kVOR200Model, InvalidCodesAreIgnored)
{
    TkVOR200Modules model(sv2);
    for (const char* code : {"kVOR200-Q5X-A-2", "kVOR300-C51-220", "", "kVOR200-A5X-A-22"}) {
        model.SetVersion(QString::fromLatin1(code));
        EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-A5X-A-2")) << code;
    }
}

// Slot 1 is "module.IA." plus the module letter. Slot 2 is "module.IO." plus the I/O version in
// sv2. In sv1 it is A unless the module is T or S.
TEST(kVOR200Model, ModulesOfBothSlots)
{
    const struct {
        Layout200::Style style;
        const char* code;
        const char* slot1;
        const char* slot2;
        const char* type2;
    } cases[] = {
        {sv2, "kVOR200-A5X-A-2", "module.IA.A", "module.IO.A", "A"},
        {sv2, "kVOR200-c14-b-2", "module.IA.C", "module.IO.B", "B"},
        {sv2, "kVOR200-T77-T-4", "module.IA.T", "module.IO.T", "T"},
        {sv2, "kVOR200-SPZ-S-2", "module.IA.S", "module.IO.S", "S"},
        {sv1, "kVOR200-BX1-110", "module.IA.B", "module.IO.A", "A"},
        {sv1, "kVOR200-T77-220", "module.IA.T", "module.IO.T", "T"},
        {sv1, "kVOR200-SPZ-024", "module.IA.S", "module.IO.S", "S"},
    };
    for (const auto& c : cases) {
        TkVOR200Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        // The model stores the code in upper case. toUpper would also turn the prefix into
        // "KVOR200", so the first seven characters are put back.
        ASSERT_EQ(model.Version(), QString::fromLatin1(c.code).toUpper().replace(0, 7, QStringLiteral("kVOR200")));
        EXPECT_EQ(model.ModuleID(1), QLatin1StringView(c.slot1)) << c.code;
        EXPECT_EQ(model.ModuleID(2), QLatin1StringView(c.slot2)) << c.code;
        EXPECT_EQ(model.ModuleType(2), QLatin1StringView(c.type2)) << c.code;
    }
}

// Writing slot 1 changes only the module letter, so with H the default "5X" and "A-2" stay. No
// slot 2 write changes the code, not even T or S.
TEST(kVOR200Model, OnlyTheAnalogSlotWritesTheCode)
{
    TkVOR200Modules model(sv2);
    model.SetModuleID(1, QStringLiteral("module.IA.H"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-H5X-A-2"));
    for (const char* module : {"module.IO.B", "module.IO.T", "module.IO.S"}) {
        model.SetModuleID(2, QString::fromLatin1(module));
        EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-H5X-A-2")) << module;
    }
}

// SlotOf reads the digit after a leading upper-case X and accepts only 1 and 2. Any other ID
// raises the slot message with the full ID, including lower-case x, X0, X3 and value fields.
TEST(kVOR200Model, SlotNumbers)
{
    TkVOR200Modules model(sv2);
    EXPECT_EQ(model.SlotOf(QStringLiteral("X1.module.IA.8")), 1);
    EXPECT_EQ(model.SlotOf(QStringLiteral("X2.text.IO.A.IN.1.1")), 2);
    for (const char* id : {"X3.figure", "X0.text", "x1.text", "value.Upn.14"})
        EXPECT_EQ(MessageOf([&] { model.SlotOf(QString::fromLatin1(id)); }),
                  QStringLiteral("Nieprawidłowe ID slotu: ") + QLatin1StringView(id));
}

// VersionOf accepts only the field IDs of the model's style and returns what that field holds. In
// sv1 "value.Upn.12" spans three characters. ValueOf refuses the module ID and IDs of the other
// style, and SetValueOf refuses unknown IDs the same way.
TEST(kVOR200Model, FieldsOfTheVersionSymbol)
{
    TkVOR200Modules modern(sv2);
    modern.SetVersion(QString::fromLatin1("kVOR200-bx1-b-5"));
    const struct {
        const char* id;
        const char* shown;
    } modernFields[] = {
        {"X1.module.IA.8", "B"}, {"value.Current.9", "X"}, {"value.Voltage.10", "1"}, {"value.Ver.12", "B"}, {"value.Upn.14", "5"},
    };
    for (const auto& f : modernFields)
        EXPECT_EQ(modern.VersionOf(QString::fromLatin1(f.id)), QLatin1StringView(f.shown)) << f.id;
    EXPECT_EQ(modern.ValueOf(QStringLiteral("value.Ver.12")), QStringLiteral("B"));

    TkVOR200Modules old(sv1);
    old.SetVersion(QString::fromLatin1("kVOR200-C14-048"));
    EXPECT_EQ(old.VersionOf(QStringLiteral("value.Upn.12")), QStringLiteral("048"));
    EXPECT_EQ(old.ValueOf(QStringLiteral("value.Upn.12")), QStringLiteral("048"));
    // The sv1 voltage field is still a single character.
    EXPECT_EQ(old.ValueOf(QStringLiteral("value.Voltage.10")), QStringLiteral("4"));

    const QString badChar = QStringLiteral("Nieprawidłowe ID znaku wersji: %1");
    const QString badValue = QStringLiteral("Nieprawidłowe ID wartości: %1");
    EXPECT_EQ(MessageOf([&] { modern.VersionOf(QStringLiteral("value.Upn.13")); }), badChar.arg(QStringLiteral("value.Upn.13")));
    EXPECT_EQ(MessageOf([&] { old.VersionOf(QStringLiteral("value.Upn.14")); }), badChar.arg(QStringLiteral("value.Upn.14")));
    EXPECT_EQ(MessageOf([&] { modern.ValueOf(QStringLiteral("X1.module.IA.8")); }), badValue.arg(QStringLiteral("X1.module.IA.8")));
    EXPECT_EQ(MessageOf([&] { old.ValueOf(QStringLiteral("value.Ver.14")); }), badValue.arg(QStringLiteral("value.Ver.14")));
    EXPECT_EQ(MessageOf([&] { old.SetValueOf(QStringLiteral("value.Upn.13"), QStringLiteral("1")); }),
              badValue.arg(QStringLiteral("value.Upn.13")));
}

// Only the code before " - " is stored: "6 - Upn=60 VDC" writes 6 at position 14. Writing current
// L keeps voltage X, giving ALX. In sv1, "060 - …" fills positions 12 to 14.
TEST(kVOR200Model, WritingAValueStoresTheLeadingCode)
{
    TkVOR200Modules modern(sv2);
    modern.SetValueOf(QStringLiteral("value.Upn.14"), QStringLiteral("6 - Upn=60 VDC"));
    modern.SetValueOf(QStringLiteral("value.Ver.12"), QStringLiteral("B - 10 wejść, 3 wyjścia"));
    modern.SetValueOf(QStringLiteral("value.Current.9"), QStringLiteral("L - cewka Rogowskiego (÷1.5 V)"));
    EXPECT_EQ(modern.Version(), QStringLiteral("kVOR200-ALX-B-6"));
    TkVOR200Modules old(sv1);
    old.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("060 - Upn=60 VDC"));
    old.SetValueOf(QStringLiteral("value.Voltage.10"), QStringLiteral("4 - Un=400 V"));
    EXPECT_EQ(old.Version(), QStringLiteral("kVOR200-A54-060"));
}

// One GetValuesOf case: the style, the code loaded first, the field ID, the expected prompt and
// the expected entries.
struct ListCase {
    Layout200::Style style;
    const char* code;
    const char* id;
    const char* prompt;
    QStringList entries;
};

// GetValuesOf replaces the list's contents, so the "stale" line must be gone, and it sets the
// prompt. A field for which the model offers no list gives an empty list with the generic prompt
// "Dostępne wartości". That covers channels fixed by T or S, the I/O version in sv1, and unknown
// IDs.
TEST(kVOR200Values, ListsFollowTheStyleAndTheAnalogModule)
{
    const QStringList current{
        QStringLiteral("1 - In=1 A, 3Ion=100 mA (Ferranti)"), QStringLiteral("5 - In=5 A, 3Ion=100 mA (Ferranti)"),
        QStringLiteral("L - cewka Rogowskiego (÷1.5 V)"), QStringLiteral("M - cewka Rogowskiego (÷5 V)"),
        QStringLiteral("N - cewka Rogowskiego (÷9 V)"), QStringLiteral("O - cewka Rogowskiego (÷30 V)"),
        QStringLiteral("X - brak kanału prądowego")};
    const QStringList voltage{QStringLiteral("1 - Un=100 V"), QStringLiteral("4 - Un=400 V"), QStringLiteral("X - brak kanału napięciowego")};
    const QStringList upn1{QStringLiteral("024 - Upn=24 VDC"), QStringLiteral("048 - Upn=48 VDC"), QStringLiteral("060 - Upn=60 VDC"),
                           QStringLiteral("110 - Upn=110 VDC"), QStringLiteral("220 - Upn=220 VDC / 230 VAC")};
    const QStringList upn2{QStringLiteral("1 - Upn=110 VDC"), QStringLiteral("2 - Upn=220 VDC / 230 VAC"), QStringLiteral("4 - Upn=24 VDC"),
                           QStringLiteral("5 - Upn=48 VDC"), QStringLiteral("6 - Upn=60 VDC")};
    const QStringList ver{QStringLiteral("A - 2 wejścia, 7 wyjść"), QStringLiteral("B - 10 wejść, 3 wyjścia"),
                          QStringLiteral("S - Automat SPZ"), QStringLiteral("T - Wersja specjalna S41")};
    const ListCase cases[] = {
        {sv2, "kVOR200-A5X-A-2", "value.Current.9", "Typ kanałów prądowych", current},
        {sv1, "kVOR200-G1X-110", "value.Current.9", "Typ kanałów prądowych", current},
        {sv2, "kVOR200-A5X-A-2", "value.Voltage.10", "Typ kanałów napięciowych", voltage},
        {sv2, "kVOR200-A5X-A-2", "value.Upn.14", "Pomocnicze napięcie zasilające", upn2},
        {sv1, "kVOR200-A5X-220", "value.Upn.12", "Pomocnicze napięcie zasilające", upn1},
        {sv2, "kVOR200-A5X-A-2", "value.Ver.12", "Typ modułu wejść/wyjść binarnych", ver},
        // Modules T and S fix their channels; the old style has no I/O version.
        {sv2, "kVOR200-T77-T-4", "value.Current.9", "Dostępne wartości", {}},
        {sv2, "kVOR200-SPZ-S-2", "value.Voltage.10", "Dostępne wartości", {}},
        {sv1, "kVOR200-T77-220", "value.Current.9", "Dostępne wartości", {}},
        {sv2, "kVOR200-T77-T-4", "value.Upn.14", "Pomocnicze napięcie zasilające", upn2},
        {sv1, "kVOR200-A5X-220", "value.Ver.12", "Dostępne wartości", {}},
        {sv2, "kVOR200-A5X-A-2", "value.QOP.8", "Dostępne wartości", {}},
    };
    for (const ListCase& c : cases) {
        TkVOR200Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        TStrings values;
        values.Add(QStringLiteral("stale"));
        QString prompt;
        model.GetValuesOf(QString::fromLatin1(c.id), values, prompt);
        EXPECT_EQ(values.Texts(), c.entries) << c.code << " " << c.id;
        EXPECT_EQ(prompt, QString::fromUtf8(c.prompt)) << c.code << " " << c.id;
    }
}

// CanSelectValue returns true for the I/O field and writes into enabled whether the entry may be
// picked. With module A, versions A and B are allowed and S and T refused. With T or S, every
// listed entry is refused.
TEST(kVOR200Values, OnlyThePlainIOVersionsCanBePicked)
{
    const struct {
        const char* code;
        const char* entry;
        bool enabled;
    } cases[] = {
        {"kVOR200-A5X-A-2", "A - 2 wejścia, 7 wyjść", true},
        {"kVOR200-A5X-A-2", "B - 10 wejść, 3 wyjścia", true},
        {"kVOR200-A5X-A-2", "S - Automat SPZ", false},
        {"kVOR200-A5X-A-2", "T - Wersja specjalna S41", false},
        {"kVOR200-T77-T-4", "A - 2 wejścia, 7 wyjść", false},
        {"kVOR200-T77-T-4", "B - 10 wejść, 3 wyjścia", false},
        {"kVOR200-SPZ-S-2", "A - 2 wejścia, 7 wyjść", false},
        {"kVOR200-SPZ-S-2", "T - Wersja specjalna S41", false},
    };
    for (const auto& c : cases) {
        TkVOR200Modules model(sv2);
        model.SetVersion(QString::fromLatin1(c.code));
        // Starts as the opposite of the expected answer, so only a real write can pass.
        bool enabled = !c.enabled;
        EXPECT_TRUE(model.CanSelectValue(QStringLiteral("value.Ver.12"), QString::fromUtf8(c.entry), enabled));
        EXPECT_EQ(enabled, c.enabled) << c.code << " " << c.entry;
    }
    // Other fields keep every entry selectable, whatever the module.
    TkVOR200Modules special(sv2);
    special.SetVersion(QString::fromLatin1("kVOR200-T77-T-4"));
    // Starts false, so a true result shows the call wrote it.
    bool enabled = false;
    EXPECT_TRUE(special.CanSelectValue(QStringLiteral("value.Upn.14"), QStringLiteral("4 - Upn=24 VDC"), enabled));
    EXPECT_TRUE(enabled);
}

// GetValuesHintOf overwrites the prompt and leaves it empty for IDs without a hint.
// GetModulePromptOf gives the menu caption, which for IA modules adds a description and for IO
// modules is just the type.
TEST(kVOR200Values, HintsAndCaptions)
{
    TkVOR200Modules model(sv2);
    const struct {
        const char* id;
        const char* hint;
    } hints[] = {
        {"value.Current.9", "Typ kanałów prądowych"}, {"value.Voltage.10", "Typ kanałów napięciowych"},
        {"value.Upn.14", "Pomocnicze napięcie zasilające"}, {"value.Ver.12", "Typ modułu wejść/wyjść binarnych"},
        {"X1.module.IA.8", "Konfiguracja modułów"}, {"X2.module.IO.12", ""}, {"value.QOP.8", ""},
    };
    for (const auto& h : hints) {
        // The "stale" start shows that even an empty hint overwrites the prompt.
        QString prompt = QStringLiteral("stale");
        model.GetValuesHintOf(QString::fromLatin1(h.id), prompt);
        EXPECT_EQ(prompt, QString::fromUtf8(h.hint)) << h.id;
    }
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IA.H")), QStringLiteral("IA.H - U1.3f, Ia1 (4-20 mA)"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IA.T")), QStringLiteral("IA.T - Wersja specjalna S41"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IA.S")), QStringLiteral("IA.S - Automat SPZ"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IO.B")), QStringLiteral("IO.B"));
}

// Choosing the I/O version requests redraws of slot 1, then slot 2, through the callback. The
// supply and channel fields request none.
TEST(kVOR200Values, ChoosingTheIOVersionRedrawsBothSlots)
{
    TkVOR200Modules model(sv2);
    QList<int> redrawn;
    model.SelectModuleAssocToValue(QStringLiteral("value.Ver.12"), [&](int aSlot) { redrawn.append(aSlot); });
    EXPECT_EQ(redrawn, (QList<int>{1, 2}));
    redrawn.clear();
    for (const char* id : {"value.Upn.14", "value.Current.9", "value.Voltage.10"})
        model.SelectModuleAssocToValue(QString::fromLatin1(id), [&](int aSlot) { redrawn.append(aSlot); });
    EXPECT_TRUE(redrawn.isEmpty());
}

} // namespace
