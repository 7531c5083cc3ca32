// Codes whose plate, code, description and validation once disagreed: each now gives one
// device, or is refused with the message its description would give.
#include "families/kVOR100/kVOR100Modules.h"
#include "families/kVOR200/kVOR200Modules.h"
#include "families/kVOR300/kVOR300Modules.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "families/kVORFamilies.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// A validation result with its messages flattened to plain texts, so tests can compare them
// directly.
struct Validation {
    bool valid = false;
    QStringList messages;
};

// Validates a code on its own. The family and style that ValidateVersion reports are discarded.
Validation Validate(const QString& aCode)
{
    TStrings messages;
    QString family;
    int style = 0;
    const bool valid = TkVORFamilies::ValidateVersion(aCode, &messages, family, style);
    return {valid, messages.Texts()};
}

// A model of the code's family and style holding the code, composed on its plate.
struct Composed {
    // Builds the model for the code's family and style, then composes the plate and symbol from
    // it.
    explicit Composed(const QString& aCode)
    {
        QString family;
        int style = 0;
        // The validity result is ignored here. The call is made only to learn the family and style
        // for CreateInstance, and nullptr means no messages are collected.
        TkVORFamilies::ValidateVersion(aCode, nullptr, family, style);
        model = TkVORFamilies::CreateInstance(family, style);
        // Edit mode is switched on before SetVersion. The tests below expect SetVersion to store
        // the code in its normalised letter case.
        model->SetEditMode(true);
        model->SetVersion(aCode);
        Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
    }

    QString Figure(int aSlot) const
    {
        // Each slot's module figure is a use element named "X<slot>.figure". An empty string means
        // the slot has no figure.
        const auto use = plate.findUse(QStringLiteral("X%1.figure").arg(aSlot));
        return use ? use->reference() : QString();
    }

    // Assumes the composed plate always contains the version text element.
    QString PlateCode() const { return plate.findText(QStringLiteral("version.kVOR"))->text(); }

    QStringList Description()
    {
        TStrings lines;
        // GetFigDescription may throw EkVORError, and Refusal relies on that to catch combinations
        // the description refuses.
        model->GetFigDescription(plate, lines);
        return lines.Texts();
    }

    // Whether the menu opened with aFilter lists aModule, and enabled.
    std::pair<bool, bool> Offered(const QString& aModule, const QString& aFilter)
    {
        bool enabled = false;
        // The return value says whether the menu filtered by aFilter lists the module. The out
        // parameter says whether it is selectable.
        const bool listed = model->CanSelectModule(aModule, aFilter, enabled);
        return {listed, enabled};
    }

    // The enabled state of every entry of a value menu, by the entry's code.
    QString EnabledValues(const QString& aValueID)
    {
        TStrings values;
        QString prompt;
        model->GetValuesOf(aValueID, values, prompt);
        // Collects the first character of each enabled entry. For example, "15X" means only the
        // entries whose codes start with 1, 5 and X are enabled, and an empty string means none
        // are.
        QString enabled;
        for (const QString& entry : values.Texts()) {
            bool on = false;
            model->CanSelectValue(aValueID, entry, on);
            if (on)
                enabled += entry.at(0);
        }
        return enabled;
    }

    // Owns the model. plate and symbol are filled by Drawing::Compose in the constructor.
    std::unique_ptr<TkVORModules> model;
    SvgDocument plate;
    SvgDocument symbol;
};

// Returns the message of the error the description throws, or an empty string when the description
// builds without one.
QString Refusal(Composed& aComposed)
{
    try {
        aComposed.Description();
    } catch (const EkVORError& e) {
        return e.Message();
    }
    return {};
}

// --- derived slots

TEST(DerivedSlots, kVOR200SlotTwoOffersOnlyTheModuleTheCodeSelects)
{
    const struct {
        const char* code;
        // The module that the code's letters select for slot 2. The five-part code in the last
        // case still derives module A.
        const char* selected;
    } cases[] = {
        {"kVOR200-A5X-A-2", "module.IO.A"}, {"kVOR200-A5X-B-2", "module.IO.B"}, {"kVOR200-T77-T-4", "module.IO.T"},
        {"kVOR200-SPZ-S-2", "module.IO.S"}, {"kVOR200-BX1-220", "module.IO.A"},
    };
    for (const auto& c : cases) {
        Composed drawing(QString::fromLatin1(c.code));
        // All four modules are always listed, but only the selected one is enabled.
        for (const char* module : {"module.IO.A", "module.IO.B", "module.IO.T", "module.IO.S"}) {
            const auto [listed, enabled] = drawing.Offered(QString::fromLatin1(module), QStringLiteral("module.IO"));
            EXPECT_TRUE(listed) << c.code << " " << module;
            EXPECT_EQ(enabled, qstrcmp(module, c.selected) == 0) << c.code << " " << module;
        }
        // Another module is refused there, and the plate keeps the module the code selects.
        if (qstrcmp(c.selected, "module.IO.B") != 0)
            EXPECT_THROW(Drawing::ChooseModule(*drawing.model, drawing.plate, 2, QStringLiteral("module.IO.B")), ERefusedStep)
                << c.code;
        // A refused ChooseModule must leave the stored code unchanged, and the figure in slot 2
        // must still be the selected module.
        EXPECT_EQ(drawing.model->Version(), QString::fromLatin1(c.code));
        EXPECT_EQ(drawing.Figure(2), QString::fromLatin1(c.selected) + QStringLiteral(".figure")) << c.code;
    }
    // The code that once drew ten inputs under a description of two.
    Composed drawing(QStringLiteral("kVOR200-A5X-A-2"));
    // ChooseModule throws ERefusedStep instead of redrawing slot 2 with another module.
    EXPECT_THROW(Drawing::ChooseModule(*drawing.model, drawing.plate, 2, QStringLiteral("module.IO.B")), ERefusedStep);
    EXPECT_TRUE(drawing.Description().at(2).startsWith(QStringLiteral("IO<tab>typu A, 2 wejścia")));
    // The plate keeps module A's second-input text and has no text for module B's tenth input.
    EXPECT_FALSE(drawing.plate.findText(QStringLiteral("X2.text.IO.A.IN.2.2")) == nullptr);
    EXPECT_EQ(drawing.plate.findText(QStringLiteral("X2.text.IO.B.IN.10.10")), nullptr);
}

TEST(DerivedSlots, kVOR300SlotOneOffersOnlyTheAnalogModuleOfTheIOModule)
{
    // The letter of the IO module in the code decides the analog module of slot 1: C gives
    // module.IA.A and D gives module.IA.D.
    for (const auto& [code, analog] : {std::pair{"kVOR300-C51-220", "module.IA.A"}, std::pair{"kVOR300-D51-220", "module.IA.D"}}) {
        Composed drawing(QString::fromLatin1(code));
        for (const char* module : {"module.IA.A", "module.IA.D"})
            EXPECT_EQ(drawing.Offered(QString::fromLatin1(module), QStringLiteral("module.IA")).second, qstrcmp(module, analog) == 0)
                << code << " " << module;
        // Choosing the analog module that the code does not select is refused.
        EXPECT_THROW(Drawing::ChooseModule(*drawing.model, drawing.plate, 1,
                                           qstrcmp(analog, "module.IA.A") == 0 ? QStringLiteral("module.IA.D") : QStringLiteral("module.IA.A")),
                     ERefusedStep)
            << code;
        EXPECT_EQ(drawing.Figure(1), QString::fromLatin1(analog) + QStringLiteral(".figure")) << code;
        EXPECT_EQ(drawing.model->Version(), QString::fromLatin1(code));
    }
}

// --- letter case

TEST(LetterCase, CodesAreHeldAndDrawnUpperCasedKeepingIo)
{
    // shown is the expected stored form: upper case, except that a module written "io" in any case
    // is kept as "Io". The last case's expected panel letter differs from plain upper-casing as
    // well.
    const struct {
        const char* typed;
        const char* shown;
        int slot;
        const char* module;
    } cases[] = {
        {"kVOR100-S-i5-220", "kVOR100-S-I5-220", 1, "module.IA.I5"},
        {"kVOR100-4-io-220", "kVOR100-4-Io-220", 1, "module.IA.Io"},
        {"kVOR100-v-IO-012", "kVOR100-V-Io-012", 2, "module.IO.V-Io"},
        {"kVOR200-a5X-a-2", "kVOR200-A5X-A-2", 2, "module.IO.A"},
        {"kVOR200-t77-t-4", "kVOR200-T77-T-4", 2, "module.IO.T"},
        {"kVOR300-d71-110", "kVOR300-D71-110", 1, "module.IA.D"},
        {"kVOR400-s-xkxp-yf-b1577-24-2x2x", "kVOR400-S-XKXP-YF-B1577-24-2X2X", 5, "module.IO.K"},
        {"kVOR600-p-002-02-15xxxxxxxxx-y-22", "kVOR600-W-002-02-15XXXXXXXXX-Y-22", 106, "module.IA.QIC-40"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        // The typed form must already validate before any normalising.
        EXPECT_TRUE(Validate(typed).valid) << c.typed;
        Composed drawing(typed);
        EXPECT_EQ(drawing.model->Version(), QString::fromLatin1(c.shown)) << c.typed;
        // The plate must show the same normalised code that the model stores.
        EXPECT_EQ(drawing.PlateCode(), QString::fromLatin1(c.shown)) << c.typed;
        // slot and module give the figure each typed code must still produce.
        EXPECT_EQ(drawing.Figure(c.slot), QString::fromLatin1(c.module) + QStringLiteral(".figure")) << c.typed;
        EXPECT_NO_THROW(drawing.Description()) << c.typed;
    }
}

TEST(LetterCase, kVOR100AnalogIoInAnyCaseIsTheModuleIo)
{
    // The A/Io exclusion holds whatever the case of "Io".
    for (const char* code : {"kVOR100-A-IO-220", "kVOR100-a-io-220", "kVOR100-A-Io-220"}) {
        // The A/Io exclusion applies whatever the letter case of "Io", and it is the only message
        // expected.
        const Validation result = Validate(QString::fromLatin1(code));
        EXPECT_FALSE(result.valid) << code;
        ASSERT_EQ(result.messages.size(), 1) << code;
        EXPECT_TRUE(result.messages.first().startsWith(QStringLiteral("Nieprawidłowa kombinacja modułu IO oraz IA!")));
        // The message ends with the list of analog modules that are allowed.
        EXPECT_TRUE(result.messages.first().endsWith(QStringLiteral("[I1|I5|IS|U1|U2])")));
    }
    // A stored code repaired in upper case gets its "Io" back, and describes module Io.
    for (const auto& [stored, repaired] : {std::pair{"kVOR100-io-4-220", "kVOR100-4-Io-220"},
                                           std::pair{"kVOR100-v-io", "kVOR100-V-Io-012"}}) {
        // CheckStoredCode repairs a stored code. The first case swaps its parts into order, giving
        // "kVOR100-4-Io-220", and the second fills in its missing tail.
        const auto checked = TkVORFamilies::CheckStoredCode(QString::fromLatin1(stored), 0);
        ASSERT_TRUE(checked) << stored;
        EXPECT_EQ(checked->code, QString::fromLatin1(repaired));
    }
    Composed drawing(QStringLiteral("kVOR100-4-Io-220"));
    const QStringList lines = drawing.Description();
    EXPECT_EQ(lines.at(1), QStringLiteral("IA<tab>typu Io, ")
                               + TkVOR100Modules::ModuleDescriptionOf(QStringLiteral("module.IA.Io")) + QLatin1Char(','));
}

// --- combinations the description refuses

TEST(Combinations, RefusedByValidationWithTheDescriptionsMessage)
{
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"kVOR300-D21-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych D2"},
        {"kVOR300-DL4-110", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych DL"},
        {"kVOR200-B5X-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych B5"},
        {"kVOR200-A7X-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A7"},
        {"kVOR200-E5Z-A-2", "Niedozwolona wartość napięcia modułu IA: Z"},
        {"kVOR200-A51-A-2", "Niedozwolona wartość napięcia modułu IA: 1"},
        {"kVOR200-EL1-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych EL"},
        {"kVOR200-T51-T-4", "Niedozwolona wartość napięcia modułu IA: 1"},
        {"kVOR200-A5X-T-2", "Nieprawidłowy kod wersji IO!\r\n(jest T, wymagany [A|B])"},
        {"kVOR200-T77-A-4", "Nieprawidłowy kod wersji IO!\r\n(jest A, wymagany [T])"},
        {"kVOR400-P-XXXX-XP-A4X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A4"},
        {"kVOR400-P-XXXX-XP-X7X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych X7"},
        {"kVOR100-V-I5-220", "Nieprawidłowa kombinacja modułu IO oraz IA!\r\n(jest I5, wymagany [Io])"},
    };
    // contains() lets a refused code carry further messages, as long as the description's message
    // is among them.
    for (const auto& c : cases) {
        const Validation result = Validate(QString::fromLatin1(c.code));
        EXPECT_FALSE(result.valid) << c.code;
        EXPECT_TRUE(result.messages.contains(QString::fromUtf8(c.message)))
            << c.code << ": " << result.messages.join(QStringLiteral(" / ")).toStdString();
    }
    // Their neighbours that the device can have stay valid and describe.
    for (const char* code : {"kVOR300-D71-220", "kVOR300-C21-220", "kVOR200-BX1-B-2", "kVOR200-A5X-B-2", "kVOR200-E14-A-5",
                             "kVOR200-T77-T-4", "kVOR200-SPZ-S-2", "kVOR400-P-XXXX-XP-B4X-220-220", "kVOR100-V-Io-220"}) {
        // Each neighbour must validate, and Refusal must return an empty string, meaning its
        // description builds without an error.
        EXPECT_TRUE(Validate(QString::fromLatin1(code)).valid) << code;
        Composed drawing(QString::fromLatin1(code));
        EXPECT_EQ(Refusal(drawing), QString()) << code;
    }
}

TEST(Combinations, StoredCodesOfImpossibleDevicesOpenRepaired)
{
    // Each stored code that names an impossible device must come back as the repaired code beside
    // it.
    const struct {
        const char* stored;
        const char* repaired;
    } cases[] = {
        {"kVOR300-D21-220", "kVOR300-D11-220"}, {"kVOR300-D91-110", "kVOR300-D51-110"}, {"kVOR300-DN4-220", "kVOR300-D14-220"},
        {"kVOR200-A51-A-2", "kVOR200-A5X-A-2"}, {"kVOR200-T1X-A-4", "kVOR200-T77-T-4"}, {"kVOR200-EL1-220", "kVOR200-EX1-A-2"},
        {"kVOR400-P-XXXX-XP-A4X-220-220", "kVOR400-P-XXXX-XP-AXX-220-220"},
    };
    // The second argument is 0 in every call in this file.
    for (const auto& c : cases) {
        const auto checked = TkVORFamilies::CheckStoredCode(QString::fromLatin1(c.stored), 0);
        ASSERT_TRUE(checked) << c.stored;
        EXPECT_EQ(checked->code, QString::fromLatin1(c.repaired));
    }
}

TEST(Combinations, MenusGreyOutWhatTheModuleCannotTake)
{
    // Each case gives a code, a value menu, and the expected first letters of the enabled entries.
    // For example, "1235X" means only those five entries can be chosen.
    const struct {
        const char* code;
        const char* field;
        const char* enabled; // codes of the enabled entries, in menu order
    } cases[] = {
        // The analog module E takes no coil: choosing one would be undone at once.
        {"kVOR200-E51-A-2", "value.Current.9", "15X"},
        {"kVOR200-E51-A-2", "value.Voltage.10", "14X"},
        {"kVOR200-A5X-A-2", "value.Current.9", "15LMNOX"},
        {"kVOR200-A5X-A-2", "value.Voltage.10", "X"},
        {"kVOR200-BX1-A-2", "value.Current.9", "X"},
        {"kVOR200-T77-T-4", "value.Ver.12", ""},
        {"kVOR200-A5X-A-2", "value.Ver.12", "AB"},
        {"kVOR300-D51-220", "value.Current.9", "1567"},
        {"kVOR300-C51-220", "value.Current.9", "12345679LMNO"},
        {"kVOR400-P-XXXX-XP-BXX-220-220", "value.Current.19", "123456789X"},
        {"kVOR400-P-XXXX-XP-AXX-220-220", "value.Current.19", "1235X"},
        {"kVOR400-P-XXXX-XP-DXX-220-220", "value.Current.19", "12345X"},
    };
    // A fresh model is composed for every case, so one case's choices never carry into the next.
    for (const auto& c : cases) {
        Composed drawing(QString::fromLatin1(c.code));
        EXPECT_EQ(drawing.EnabledValues(QString::fromLatin1(c.field)), QString::fromLatin1(c.enabled)) << c.code << " " << c.field;
    }
    // Modules that the chosen channels rule out are greyed out as well.
    const struct {
        const char* code;
        const char* module;
        const char* filter;
        bool enabled;
    } modules[] = {
        {"kVOR300-C21-220", "module.IO.D", "module.IO", false}, {"kVOR300-C11-220", "module.IO.D", "module.IO", true},
        {"kVOR300-C21-220", "module.IO.C", "module.IO", true},  {"kVOR400-P-XXXX-XP-B4X-220-220", "module.IA.A", "module.IA", false},
        {"kVOR400-P-XXXX-XP-B4X-220-220", "module.IA.D", "module.IA", true},
        {"kVOR400-P-XXXX-XP-B4X-220-220", "module.IA.X", "module.IA", false},
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX", "module.IA.A", "module.IA", true},
    };
    for (const auto& c : modules) {
        Composed drawing(QString::fromLatin1(c.code));
        // Every module is expected to stay listed. Only its enabled state varies from case to
        // case.
        EXPECT_EQ(drawing.Offered(QString::fromLatin1(c.module), QString::fromLatin1(c.filter)), std::pair(true, c.enabled))
            << c.code << " " << c.module;
    }
}

TEST(Combinations, kVOR300ModuleDNoLongerLeadsToAnExportThatStops)
{
    // In this code, the current channels rule out IO module D in slot 2.
    Composed drawing(QStringLiteral("kVOR300-C21-220"));
    EXPECT_FALSE(drawing.Offered(QStringLiteral("module.IO.D"), QStringLiteral("module.IO")).second);
    // A command that does not look at the menu is refused all the same, and the code stays valid.
    EXPECT_THROW(Drawing::ChooseModule(*drawing.model, drawing.plate, 2, QStringLiteral("module.IO.D")), ERefusedStep);
    // After the refused command the code is unchanged and still validates.
    EXPECT_EQ(drawing.model->Version(), QStringLiteral("kVOR300-C21-220"));
    EXPECT_TRUE(Validate(drawing.model->Version()).valid);
}

// --- kVOR400 K modules

TEST(KModule, CrowdedKIsDrawnInItsOwnSlotWithAConflictMark)
{
    // Both K modules with their control voltages chosen: only the place is warned of.
    const QString code = QStringLiteral("kVOR400-P-KXXK-XP-XXXXX-22-2XX2");
    // Both control voltages are chosen, so the only warning left is the one about the K module
    // taking two positions.
    const Validation result = Validate(code);
    EXPECT_TRUE(result.valid);
    ASSERT_EQ(result.messages.size(), 1) << "the K warning stays";
    EXPECT_TRUE(result.messages.first().startsWith(QStringLiteral("Moduł We/Wy typu K zajmuje dwie pozycje!")));

    Composed drawing(code);
    // Slot 6's K module, beside the supply, is drawn as a single-position figure.
    EXPECT_EQ(drawing.Figure(6), QStringLiteral("module.IO.K.single.figure")) << "beside the supply";
    // Slot 4 is empty, so the K module of slot 3 may spread into it and uses the full figure.
    EXPECT_EQ(drawing.Figure(3), QStringLiteral("module.IO.K.figure")) << "slot 4 is empty";
    EXPECT_EQ(drawing.Figure(7), QStringLiteral("module.2xPWR.22.figure"));
    // The second strip's texts are left out, the first strip's kept.
    EXPECT_EQ(drawing.plate.findText(QStringLiteral("X6.text.IO.K.OU.4.4")), nullptr);
    EXPECT_EQ(drawing.plate.findText(QStringLiteral("X6.text.IO.K.OU1.1.1")), nullptr);
    EXPECT_EQ(drawing.plate.findText(QStringLiteral("X6.text.IO.K.XN.2.const")), nullptr);
    EXPECT_EQ(drawing.plate.findById(QStringLiteral("X6.state.IO.K.OU2.1.1")), nullptr);
    // The first strip's input and common texts stay, and so does slot 3's full set of outputs.
    EXPECT_NE(drawing.plate.findText(QStringLiteral("X6.text.IO.K.IN.1.1")), nullptr);
    EXPECT_NE(drawing.plate.findText(QStringLiteral("X6.text.IO.K.XN.1.const")), nullptr);
    EXPECT_NE(drawing.plate.findText(QStringLiteral("X3.text.IO.K.OU.4.4")), nullptr);
    EXPECT_NE(drawing.plate.findById(QStringLiteral("module.IO.K.single.figure")), nullptr);

    // Filling slot 4 crowds the K module of slot 3; emptying it again lets the module spread.
    Drawing::ChooseModule(*drawing.model, drawing.plate, 4, QStringLiteral("module.IO.A"));
    EXPECT_EQ(drawing.Figure(3), QStringLiteral("module.IO.K.single.figure"));
    EXPECT_EQ(drawing.plate.findText(QStringLiteral("X3.text.IO.K.OU.4.4")), nullptr);
    // module.IO.X empties slot 4 again, and the full K figure and its texts come back.
    Drawing::ChooseModule(*drawing.model, drawing.plate, 4, QStringLiteral("module.IO.X"));
    EXPECT_EQ(drawing.Figure(3), QStringLiteral("module.IO.K.figure"));
    EXPECT_NE(drawing.plate.findText(QStringLiteral("X3.text.IO.K.OU.4.4")), nullptr);
}

// --- kVOR600 code letters and addresses

TEST(Rack, LowerCasePanelAndIecLettersFollowTheRack)
{
    TkVOR600Modules model;
    model.SetEditMode(true);
    // The lower-case panel and IEC letters must be stored upper-cased.
    model.SetVersion(QStringLiteral("kVOR600-w-002-02-15XXXXXXXXX-j-22"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-J-22"));
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    // Adds a panel module at rack position 210, then refreshes so the derived code values and
    // drawings follow the new rack.
    Drawing::ChooseModule(model, plate, 210, QStringLiteral("module.CPU.QOP-50"));
    Drawing::Refresh(model, plate, symbol);
    // A panel module makes the built-in panel a separate one; no PRP module, no J.
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.QOP.8")), QStringLiteral("P"));
    EXPECT_EQ(model.ValueOf(QStringLiteral("value.IEC.29")), QStringLiteral("X"));
    TStrings lines;
    model.GetFigDescription(plate, lines);
    EXPECT_TRUE(lines.Text(1).contains(QStringLiteral("z oddzielnym panelem operatora w wersji 1."))) << lines.Text(1).toStdString();
}

TEST(Rack, AutomaticAddressesNeverShareAnalogChannels)
{
    TkVOR600Modules model;
    model.SetEditMode(true);
    SvgDocument plate, symbol;
    // Composes the default rack, which already holds AJ1 at address 4 and AU1 at address 0.
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    // The default rack has AJ1 at address 4 (channels 17 to 20) and AU1 at 0; four more voltage
    // modules take 1, 2, 3 and then 5, not 4.
    for (int slot = 110; slot <= 113; ++slot)
        Drawing::ChooseModule(model, plate, slot, QStringLiteral("module.IA.QUV-40"));
    // Addresses 1, 2 and 3 go to slots 110 to 112. Slot 113 skips 4, which AJ1 holds, and takes 5,
    // so its name ends in 5.
    EXPECT_EQ(model.ModuleName(113), QStringLiteral("AU5"));
    EXPECT_EQ(model.ModuleAddr(113), 5);
    // Each address covers four channels starting at address × 4 + 1. Address 5 begins at channel
    // 21, and AJ1's address 4 begins at 17.
    EXPECT_NE(plate.findText(QStringLiteral("X113.text.IA.QUV-40.IN.1.21")), nullptr);
    EXPECT_NE(plate.findText(QStringLiteral("X106.text.IA.QIC-40.IN.1.17")), nullptr);
}

} // namespace
