// kVOR300 version codes: validation, reconstruction and the dispatch over the family table.
#include "families/kVOR300/kVOR300Modules.h"
#include "families/kVORFamilies.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// Line break placed between a message's heading and its detail in parentheses; FieldMessage and
// the kVOR-name message both join their two parts with it.
const QString CRLF = QStringLiteral("\r\n");

// Result of one ValidateVersion call: the verdict and the texts that were appended to the message
// list, in the order they were added.
struct Validation {
    bool valid;
    QStringList messages;
};

// Runs the family validator with a fresh message list and with the style preset to 7. Because the
// style must still be 7 afterwards, every test that goes through this helper also checks that
// validation of this family never writes the style.
Validation Validate(const QString& aCode)
{
    TStrings errors;
    int style = 7;
    const bool valid = TkVOR300Modules::ValidateVersion(aCode, &errors, style);
    EXPECT_EQ(style, 7) << "one style: the style is left alone";
    return {valid, errors.Texts()};
}

// Builds the exact text of one rejected field: heading, CRLF, then the found text and the allowed
// alternatives. Example: ModuleHead, "E", Modules gives the heading, CRLF, "(jest E, wymagany
// [A|B|C|D])". An empty aFound gives "(jest , wymagany [...])".
QString FieldMessage(const char* aHead, const QString& aFound, const char* aAllowed)
{
    return QString::fromUtf8(aHead) + CRLF + QStringLiteral("(jest %1, wymagany [%2])").arg(aFound, QLatin1StringView(aAllowed));
}

const char* const ModuleHead = "Nieprawidłowy kod modułu IA!";
const char* const CurrentHead = "Nieprawidłowy kod kanałów prądowych!";
const char* const VoltageHead = "Nieprawidłowy kod kanałów napięciowych!";
const char* const SupplyHead = "Nieprawidłowy kod napięcia pomocniczego!";
// Allowed values per field, separated by '|'. Whole messages are compared, so these must match the
// validator's lists character for character and in the same order.
const char* const Modules = "A|B|C|D";
const char* const Currents = "1|2|3|4|5|6|7|9|L|M|N|O";
const char* const Voltages = "1|4";
const char* const Supplies = "024|048|060|110|220";

TEST(kVOR300Validation, ValidCodes)
{
    // "d64", "cl4" and "d54" pass, so the module and current letters are accepted in lower case.
    // Each supply here is three digits from the allowed list.
    for (const char* code : {"kVOR300-C51-220", "kVOR300-A14-024", "kVOR300-B94-048", "kVOR300-D71-060",
                             "kVOR300-CO1-110", "kVOR300-d64-220", "kVOR300-cl4-220", "kVOR300-d54-220"}) {
        const Validation v = Validate(QString::fromLatin1(code));
        EXPECT_TRUE(v.valid) << code;
        EXPECT_TRUE(v.messages.isEmpty()) << code;
    }
}

TEST(kVOR300Validation, EveryFaultIsReportedInRuleOrder)
{
    const struct {
        const char* code;
        QStringList messages;
    } cases[] = {
        {"kVOR300-E51-220", {FieldMessage(ModuleHead, QStringLiteral("E"), Modules)}},
        {"kVOR300-C81-220", {FieldMessage(CurrentHead, QStringLiteral("8"), Currents)}},
        {"kVOR300-C52-220", {FieldMessage(VoltageHead, QStringLiteral("2"), Voltages)}},
        {"kVOR300-C51-230", {FieldMessage(SupplyHead, QStringLiteral("230"), Supplies)}},
        {"kVOR400-X82-999",
         {QStringLiteral("Nieprawidłowy kod kVOR!") + CRLF + QStringLiteral("(jest kVOR400, wymagany kVOR300)"),
          FieldMessage(ModuleHead, QStringLiteral("X"), Modules), FieldMessage(CurrentHead, QStringLiteral("8"), Currents),
          FieldMessage(VoltageHead, QStringLiteral("2"), Voltages), FieldMessage(SupplyHead, QStringLiteral("999"), Supplies)}},
        // Missing characters read as nothing: every field after the code's end is reported empty.
        {"kVOR300-C5",
         {FieldMessage(VoltageHead, QString(), Voltages), FieldMessage(SupplyHead, QString(), Supplies)}},
        {"kVOR300-C51-22", {FieldMessage(SupplyHead, QStringLiteral("22"), Supplies)}},
    };
    // Lists are compared whole, so both the count and the order of messages matter. The kVOR400
    // case fixes that order: family name, module, current, voltage, supply. "kVOR300-C51-22" is 14
    // characters, so it is not refused for length; only its supply field fails.
    for (const auto& c : cases) {
        const Validation v = Validate(QString::fromUtf8(c.code));
        EXPECT_FALSE(v.valid) << c.code;
        EXPECT_EQ(v.messages, c.messages) << c.code;
    }
}

TEST(kVOR300Validation, EmptyOrOverlongCodeStopsAtOnce)
{
    // "kVOR300-C51-2200" is 16 characters, one more than the 15 of "kVOR300-C51-220". It gets the
    // same single message as the empty string, and no field is checked.
    for (const char* code : {"", "kVOR300-C51-2200", "kVOR300-X99-99999"}) {
        const Validation v = Validate(QString::fromLatin1(code));
        EXPECT_FALSE(v.valid) << code;
        EXPECT_EQ(v.messages, QStringList{QStringLiteral("Łańcuch symbolu wersji jest zbyt długi!")}) << code;
    }
    // Without a message list the verdict is the same.
    int style = 0;
    // A nullptr message list is accepted, and the bad module letter still makes the verdict false.
    EXPECT_FALSE(TkVOR300Modules::ValidateVersion(QStringLiteral("kVOR300-E51-220"), nullptr, style));
}

TEST(kVOR300Reconstruction, FieldsAreFoundInAnyOrderAndCase)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"kVOR300-110-d71", "kVOR300-D71-110"},
        {"kVOR300-c51-220", "kVOR300-C51-220"},
        {"kVOR300-048", "kVOR300-C51-048"},
        {"kVOR300-A14", "kVOR300-A14-220"},
        // Parts that fit no field are dropped; a second module part is no supply.
        {"kVOR300-XYZ-B94-D71-024-110", "kVOR300-B94-024"},
        {"kVOR300-", "kVOR300-C51-220"},
        {"kVOR300-AB-060", "kVOR300-C51-060"},
        // Not this family's name (case-sensitive) or nothing after the name: unchanged.
        {"KVOR300-110-d71", "KVOR300-110-d71"},
        {"kVOR300", "kVOR300"},
        {"kVOR400-P-XXXX", "kVOR400-P-XXXX"},
    };
    // Per these cases, a part holding module, current and voltage and a three-digit supply part
    // are put back in that order and upper-cased. A missing part takes the default, C51 or 220. In
    // the long case, B94 and 024 are kept, while D71 and 110 are dropped because a module part and
    // a supply part are already filled.
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR300Modules::ReconstructVersion(QString::fromLatin1(c.input)), QString::fromLatin1(c.expected))
            << c.input;
}

TEST(kVOR300Reconstruction, RepairsWhatValidationRejects)
{
    // "kVOR300-220-c14" has its parts swapped and a lower-case module letter. Reconstruction gives
    // "kVOR300-C14-220", which validation must accept.
    const QString repaired = TkVOR300Modules::ReconstructVersion(QStringLiteral("kVOR300-220-c14"));
    EXPECT_TRUE(Validate(repaired).valid) << repaired.toStdString();
}

TEST(kVOR300Family, DispatchedByItsExactName)
{
    // The exact family name yields a TkVOR300Modules that starts at the default code and carries
    // its own SVG element names.
    const auto model = TkVORFamilies::CreateInstance(QStringLiteral("kVOR300"), 1);
    ASSERT_TRUE(dynamic_cast<TkVOR300Modules*>(model.get()));
    EXPECT_EQ(model->Version(), QStringLiteral("kVOR300-C51-220"));
    EXPECT_EQ(model->SVGConnectorsName(), QStringLiteral("kVOR300_CONNECTORS"));
    EXPECT_EQ(model->SVGVersionName(), QStringLiteral("kVOR300_VERSION"));
    // Dispatch compares the name case-sensitively: "KVOR300" is refused with EkVORError.
    EXPECT_THROW(TkVORFamilies::CreateInstance(QStringLiteral("KVOR300"), 0), EkVORError);

    QString family;
    int style = 5;
    TStrings errors;
    // The family is filled in from the code even when the code fails, and the bad module letter is
    // the only message.
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR300-E51-220"), &errors, family, style));
    EXPECT_EQ(family, QStringLiteral("kVOR300"));
    EXPECT_EQ(errors.Count(), 1);
    // The family name returned by validation is passed straight back, and the result is the
    // family's own reconstruction.
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(family, QStringLiteral("kVOR300-110-d71")), QStringLiteral("kVOR300-D71-110"));

    // A stored code is repaired rather than refused: the parts are reordered and upper-cased, and
    // the matching family is reported with it.
    const auto checked = TkVORFamilies::CheckStoredCode(QStringLiteral("kVOR300-060-b24"), 0);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(checked->code, QStringLiteral("kVOR300-B24-060"));
    EXPECT_EQ(checked->family, QStringLiteral("kVOR300"));
}

TEST(kVOR300Family, WritingTheCodeKeepsOnlyValidCodes)
{
    // SetVersion stores a valid code upper-cased except for the family prefix. A rejected code
    // leaves the previous code in place, and that includes the empty string and an overlong code.
    TkVOR300Modules model;
    model.SetVersion(QStringLiteral("kVOR300-d71-110"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-D71-110")) << "kept upper-cased";
    for (const char* rejected : {"kVOR300-E71-110", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX", "", "kVOR300-D71-1100"}) {
        model.SetVersion(QString::fromLatin1(rejected));
        EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-D71-110")) << rejected;
    }
}

} // namespace
