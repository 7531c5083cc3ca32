// The kVOR100 model's reading and writing of its fields: the modules of both slots, the special
// version that binds them, the supply, the version symbol's texts and the module menus.
#include "families/kVOR100/kVOR100Modules.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// Sets a valid code, which the model keeps in the letter case its codes are defined in.
void SetCode(TkVOR100Modules& aModel, const char* aCode)
{
    // The read-back ignores case because the model upper-cases codes, keeping only "Io" as written
    // with a lower-case o.
    aModel.SetVersion(QString::fromLatin1(aCode));
    ASSERT_EQ(aModel.Version().compare(QLatin1StringView(aCode), Qt::CaseInsensitive), 0) << aCode;
}

TEST(kVOR100Modules, SlotsReadTheirModulesFromTheCode)
{
    // IDs have the form "module.<slot group>.<type>". ModuleType is everything after the second
    // dot, so "module.IA.V-Io" gives "V-Io". The special version shows as V-Io in both slots.
    const struct {
        const char* code;
        const char* ia;
        const char* io;
    } cases[] = {
        {"kVOR100-S-I5-220", "module.IA.I5", "module.IO.S"},
        {"kVOR100-4-Io-220", "module.IA.Io", "module.IO.4"},
        {"kVOR100-V-Io-012", "module.IA.V-Io", "module.IO.V-Io"},
        {"kVOR100-v-Io-012", "module.IA.V-Io", "module.IO.V-Io"},
        {"kVOR100-a-u2-110", "module.IA.U2", "module.IO.A"},  // codes in any letter case name the same modules
        {"kVOR100-S-i5-220", "module.IA.I5", "module.IO.S"},
        {"kVOR100-4-IO-220", "module.IA.Io", "module.IO.4"},
    };
    for (const auto& c : cases) {
        TkVOR100Modules model;
        SetCode(model, c.code);
        EXPECT_EQ(model.ModuleID(1), QLatin1StringView(c.ia)) << c.code;
        EXPECT_EQ(model.ModuleID(2), QLatin1StringView(c.io)) << c.code;
        EXPECT_EQ(model.ModuleType(1), QString::fromLatin1(c.ia).section(QLatin1Char('.'), 2)) << c.code;
        EXPECT_EQ(model.ModuleType(2), QString::fromLatin1(c.io).section(QLatin1Char('.'), 2)) << c.code;
        // Only slots 1 and 2 exist; slot 3 reads as an empty ID rather than throwing.
        EXPECT_EQ(model.ModuleID(3), QString()) << c.code;
    }
}

// Each case sets a module in one slot and checks the whole code. The special version ties the I/O
// field to "Io" in the analog field, so changing either can rewrite the other.
TEST(kVOR100Modules, WritingAModuleAdjustsTheBoundFields)
{
    const struct {
        const char* before;
        int slot;
        const char* module;
        const char* after;
    } cases[] = {
        {"kVOR100-S-I5-220", 1, "module.IA.V-Io", "kVOR100-V-Io-220"},
        {"kVOR100-V-Io-220", 1, "module.IA.I1", "kVOR100-S-I1-220"},   // leaving V from slot 1 falls back to S
        {"kVOR100-v-Io-220", 1, "module.IA.U2", "kVOR100-S-U2-220"},
        {"kVOR100-4-I5-220", 1, "module.IA.Io", "kVOR100-4-Io-220"},
        {"kVOR100-V-Io-012", 2, "module.IO.4", "kVOR100-4-Io-012"},    // leaving V from slot 2 keeps "Io"
        {"kVOR100-S-U1-024", 2, "module.IO.V-Io", "kVOR100-V-Io-024"},
        {"kVOR100-S-U1-024", 2, "module.IO.A", "kVOR100-A-U1-024"},
        {"kVOR100-S-U1-024", 3, "module.IO.4", "kVOR100-S-U1-024"},    // no such slot: nothing changes
        {"kVOR100-S-U1-024", 0, "module.IA.I1", "kVOR100-S-U1-024"},
    };
    // Slots 0 and 3 leave the code as it was, with no exception.
    for (const auto& c : cases) {
        TkVOR100Modules model;
        SetCode(model, c.before);
        model.SetModuleID(c.slot, QString::fromLatin1(c.module));
        EXPECT_EQ(model.Version(), QLatin1StringView(c.after)) << c.before << " <- " << c.module;
    }
}

// The ID must start with an upper-case "X1" or "X2" followed by a dot. Anything else throws
// EkVORError naming the ID. ADD_FAILURE is reached only when no exception is thrown.
TEST(kVOR100Modules, SlotOfAcceptsOnlyTheTwoSlots)
{
    TkVOR100Modules model;
    EXPECT_EQ(model.SlotOf(QStringLiteral("X1.module.IA.10")), 1);
    EXPECT_EQ(model.SlotOf(QStringLiteral("X2.figure")), 2);
    for (const char* id : {"X3.figure", "x1.text", "X0.text", "module.IA.I5", ""}) {
        try {
            model.SlotOf(QString::fromLatin1(id));
            ADD_FAILURE() << id << " was accepted";
        } catch (const EkVORError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe ID slotu: %1").arg(QLatin1StringView(id)));
        }
    }
}

// Any ID of the form "value.<name>.13", with or without a prefix, reaches the supply. Writing
// keeps the entry's first three characters, so "048 - Upn=48 VDC" sets 048. A number other than
// 13, a missing name or a module ID throws.
TEST(kVOR100Fields, SupplyIsTheOnlyValueFieldWhateverItsName)
{
    TkVOR100Modules model;
    SetCode(model, "kVOR100-S-I5-220");
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.Upn.13")), QLatin1StringView("220"));
    model.SetValueOf(QStringLiteral("value.Usn.13"), QStringLiteral("048 - Upn=48 VDC"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-S-I5-048"));
    EXPECT_EQ(model.ValueOf(QStringLiteral("X.value.Upn.13")), QLatin1StringView("048"));
    for (const char* id : {"value.Upn.10", "value.Upn", "Upn.13", "X1.module.IA.13"}) {
        EXPECT_THROW(model.ValueOf(QString::fromLatin1(id)), EkVORError) << id;
        try {
            model.SetValueOf(QString::fromLatin1(id), QStringLiteral("012"));
            ADD_FAILURE() << id << " was written";
        } catch (const EkVORError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe ID wartości: %1").arg(QLatin1StringView(id)));
        }
    }
    // The rejected writes leave the code untouched.
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-S-I5-048"));
}

// The version symbol's fields are picked by their trailing number: 8 for I/O, 10 for analog and 13
// for supply.
TEST(kVOR100Fields, VersionSymbolShowsEachFieldAsTheCodeHoldsIt)
{
    const struct {
        const char* code;
        const char* io;
        const char* analog;
        const char* supply;
    } cases[] = {
        {"kVOR100-S-I5-220", "S", "I5", "220"},
        {"kVOR100-v-Io-012", "V", "Io", "012"},  // "Io" keeps its lower-case o
        {"kVOR100-a-is-110", "A", "IS", "110"},  // codes are kept upper-cased, save "Io"
        {"kVOR100-4-io-110", "4", "Io", "110"},
    };
    for (const auto& c : cases) {
        TkVOR100Modules model;
        SetCode(model, c.code);
        EXPECT_EQ(model.VersionOf(QStringLiteral("X2.module.IO.8")), QLatin1StringView(c.io)) << c.code;
        EXPECT_EQ(model.VersionOf(QStringLiteral("X1.module.IA.10")), QLatin1StringView(c.analog)) << c.code;
        EXPECT_EQ(model.VersionOf(QStringLiteral("value.Upn.13")), QLatin1StringView(c.supply)) << c.code;
    }
    TkVOR100Modules model;
    // IDs with any other number are rejected, "version.kVOR" included, with the message naming the
    // ID.
    for (const char* id : {"value.Upn.14", "X1.module.IA.11", "version.kVOR", "X2.module.IO.9"}) {
        try {
            model.VersionOf(QString::fromLatin1(id));
            ADD_FAILURE() << id << " was accepted";
        } catch (const EkVORError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nieprawidłowe ID znaku wersji: %1").arg(QLatin1StringView(id)));
        }
    }
}

// CanSelectModule says whether an entry is listed and, through enabled, whether it can be chosen.
// Because listed is built by walking the catalogue, the expected lists follow catalogue order. An
// I/O A with an analog Io greys the other side's partner in both directions, but V-Io stays
// enabled.
TEST(kVOR100Menus, ExcludedCombinationsAreGreyedNotHidden)
{
    const QStringList offered = TkVOR100Modules().CatalogueModuleIDs();
    const struct {
        const char* code;
        const char* filter;
        QStringList listed;
        QStringList greyed;
    } cases[] = {
        {"kVOR100-A-I5-220", "module.IA",
         {"module.IA.I1", "module.IA.I5", "module.IA.IS", "module.IA.Io", "module.IA.U1", "module.IA.U2", "module.IA.V-Io"},
         {"module.IA.Io"}},
        {"kVOR100-4-Io-220", "module.IO", {"module.IO.4", "module.IO.A", "module.IO.S", "module.IO.V-Io"}, {"module.IO.A"}},
        {"kVOR100-V-Io-012", "module.IO", {"module.IO.4", "module.IO.A", "module.IO.S", "module.IO.V-Io"}, {"module.IO.A"}},
        {"kVOR100-S-I5-220", "module.IA",
         {"module.IA.I1", "module.IA.I5", "module.IA.IS", "module.IA.Io", "module.IA.U1", "module.IA.U2", "module.IA.V-Io"},
         {}},
        {"kVOR100-A-I5-220", "module.IO", {"module.IO.4", "module.IO.A", "module.IO.S", "module.IO.V-Io"}, {}},
    };
    for (const auto& c : cases) {
        TkVOR100Modules model;
        SetCode(model, c.code);
        QStringList listed, greyed;
        for (const QString& id : offered) {
            bool enabled = false;
            if (model.CanSelectModule(id, QString::fromLatin1(c.filter), enabled)) {
                listed.append(id);
                if (!enabled)
                    greyed.append(id);
            }
        }
        EXPECT_EQ(listed, c.listed) << c.code << " " << c.filter;
        EXPECT_EQ(greyed, c.greyed) << c.code << " " << c.filter;
    }
}

TEST(kVOR100Menus, PromptsAndSupplyList)
{
    TkVOR100Modules model;
    // Catalogue IDs get their descriptive prompt. IDs the catalogue lacks, such as a lower-case
    // type or a missing "module." prefix, come back as the ID without that prefix.
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IO.V-Io")), QStringLiteral("IO.V-Io - wersja specjalna Belkor"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IA.I1")), QStringLiteral("IA.I1 - I.3f - In = 1 A"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("module.IA.i5")), QStringLiteral("IA.i5"));
    EXPECT_EQ(model.GetModulePromptOf(QStringLiteral("IA.I1")), QStringLiteral("IA.I1"));

    TStrings values;
    QString prompt;
    model.GetValuesOf(QStringLiteral("value.Upn.13"), values, prompt);
    EXPECT_EQ(prompt, QStringLiteral("Pomocnicze napięcie zasilające"));
    // Each entry begins with the three-digit supply code that SetValueOf keeps.
    EXPECT_EQ(values.Texts(), (QStringList{"012 - Upn=12 VDC", "024 - Upn=24 VDC", "048 - Upn=48 VDC", "060 - Upn=60 VDC",
                                           "110 - Upn=110 VDC", "220 - Upn=220 VDC / 230 VAC"}));
    // Every entry written back gives a valid code with its own supply.
    for (const QString& entry : values.Texts()) {
        model.SetValueOf(QStringLiteral("value.Upn.13"), entry);
        EXPECT_EQ(model.ValueOf(QStringLiteral("value.Upn.13")), entry.left(3));
        int style = 0;
        EXPECT_TRUE(TkVOR100Modules::ValidateVersion(model.Version(), nullptr, style)) << model.Version().toStdString();
    }
    // "Usn" is read and written as the supply above, but offers no list, only the generic prompt.
    model.GetValuesOf(QStringLiteral("value.Usn.13"), values, prompt);
    EXPECT_TRUE(values.IsEmpty());
    EXPECT_EQ(prompt, QStringLiteral("Dostępne wartości"));

    // The list is pre-filled so the test can check that StyleVersions clears it. It returns false
    // because kVOR100 has a single code style.
    values.Add(QStringLiteral("left over"));
    EXPECT_FALSE(model.StyleVersions(values));
    EXPECT_TRUE(values.IsEmpty());
}

} // namespace
