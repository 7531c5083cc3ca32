// kVOR200 version codes: validation in both styles with every message, repair of damaged codes,
// and the module codes read from a code.
#include "families/kVOR200/kVOR200Modules.h"
#include "families/kVORFamilies.h"

#include <gtest/gtest.h>

namespace {

using Layout200::sv1;
using Layout200::sv2;

// Joins the two lines of each two-part validation message: the title, then the "(jest …, wymagany
// …)" line that names the bad part and the accepted values.
const QString CRLF = QStringLiteral("\r\n");

// Runs the kVOR200 validator with a TStrings that collects its messages, and returns their texts.
// The verdict comes back through aValid. aStyle is passed straight through, so any value the
// caller set beforehand shows whether validation wrote a style.
QStringList Errors(const QString& aCode, bool& aValid, int& aStyle)
{
    TStrings errors;
    aValid = TkVOR200Modules::ValidateVersion(aCode, &errors, aStyle);
    return errors.Texts();
}

// Each code must give no messages, report valid and report its style. The five-part form "XXX-X-D"
// is sv2 and the "XXX-DDD" form is sv1. Lower case after the family, as in "kVOR200-hx1-b-1", is
// accepted as well.
TEST(kVOR200Validate, ValidCodesTellTheirStyle)
{
    const struct {
        const char* code;
        int style;
    } cases[] = {
        {"kVOR200-A5X-A-2", sv2}, {"kVOR200-A5X-220", sv1}, {"kVOR200-T77-T-4", sv2},
        {"kVOR200-SPZ-S-6", sv2}, {"kVOR200-hx1-b-1", sv2}, {"kVOR200-C14-024", sv1},
        {"kVOR200-GO4-048", sv1}, {"kVOR200-D51-B-5", sv2},
    };
    for (const auto& c : cases) {
        bool valid = false;
        // Starting at -1 makes a validator that never writes the style fail the style check.
        int style = -1;
        // The code is streamed after each expectation so a failure names the case.
        EXPECT_EQ(Errors(QString::fromLatin1(c.code), valid, style), QStringList()) << c.code;
        EXPECT_TRUE(valid) << c.code;
        EXPECT_EQ(style, c.style) << c.code;
    }
}

// Each expected message is a template whose %1 is replaced by the offending part. The cases show
// that messages add up in field order: family, module, current channels, voltage channels, I/O
// version, then supply.
TEST(kVOR200Validate, EachFaultAddsItsMessage)
{
    const QString ia = QStringLiteral("Nieprawidłowy kod modułu IA!") + CRLF + QStringLiteral("(jest %1, wymagany [A|B|C|D|E|F|G|H|T|S])");
    const QString current = QStringLiteral("Nieprawidłowy kod kanałów prądowych!") + CRLF
                            + QStringLiteral("(jest %1, wymagany [X|1|5|L|M|N|O|7|P])");
    const QString voltage = QStringLiteral("Nieprawidłowy kod kanałów napięciowych!") + CRLF + QStringLiteral("(jest %1, wymagany [X|1|4|7|Z])");
    const QString io = QStringLiteral("Nieprawidłowy kod wersji IO!") + CRLF + QStringLiteral("(jest %1, wymagany [A|B|S|T])");
    const QString upn2 = QStringLiteral("Nieprawidłowy kod napięcia pomocniczego!") + CRLF + QStringLiteral("(jest %1, wymagany [4|5|6|1|2])");
    const QString upn1 = QStringLiteral("Nieprawidłowy kod napięcia pomocniczego!") + CRLF
                         + QStringLiteral("(jest %1, wymagany [024|048|060|110|220])");
    const QString family = QStringLiteral("Nieprawidłowy kod kVOR!") + CRLF + QStringLiteral("(jest %1, wymagany kVOR200)");
    // Trace: "kVOR300-A2Y-A-9" reports no supply fault for its '9'. Its channel faults leave the
    // style undecided, so neither supply list is checked.
    const struct {
        QString code;
        QStringList errors;
    } cases[] = {
        // The style is decided only when the module and channel fields pass.
        {QStringLiteral("kVOR200-Q5X-A-2"), {ia.arg(QLatin1Char('Q'))}},
        {QStringLiteral("kVOR300-A2Y-A-9"), {family.arg(QStringLiteral("kVOR300")), current.arg(QLatin1Char('2')), voltage.arg(QLatin1Char('Y'))}},
        {QStringLiteral("kVOR200-A5X-C-9"), {io.arg(QLatin1Char('C')), upn2.arg(QLatin1Char('9'))}},
        {QStringLiteral("kVOR200-A5X-B-3"), {upn2.arg(QLatin1Char('3'))}},
        {QStringLiteral("kVOR200-A5X-230"), {upn1.arg(QStringLiteral("230"))}},
        // A short code reads NUL where characters are missing.
        {QStringLiteral("kVOR200-A5X-22"), {upn1.arg(QStringLiteral("22"))}},
        {QStringLiteral("kVOR200-A5"), {voltage.arg(QString())}},
        {QStringLiteral("kVOR200-A5X-A-"), {upn2.arg(QString())}},
    };
    // Each faulty code must produce exactly its listed messages, in order, and a false verdict.
    for (const auto& c : cases) {
        // Starting true lets the test see the validator clear the verdict.
        bool valid = true;
        int style = -1;
        EXPECT_EQ(Errors(c.code, valid, style), c.errors) << c.code.toStdString();
        EXPECT_FALSE(valid) << c.code.toStdString();
    }
}

// 7 is a sentinel. It must survive the call, which shows the module fault on 'Q' stopped
// validation before a style was written.
TEST(kVOR200Validate, StyleStaysUndecidedWhenTheModuleFieldsFail)
{
    bool valid = true;
    int style = 7;
    Errors(QStringLiteral("kVOR200-Q5X-A-2"), valid, style);
    EXPECT_EQ(style, 7);
}

// The empty string, a code one character longer than the sv2 form, and a long code of another
// family all give only the length message. The length check therefore runs before any field, and
// even an empty code gets that same too-long message.
TEST(kVOR200Validate, EmptyOrTooLongCodeStopsAtOnce)
{
    for (const QString& code : {QString(), QStringLiteral("kVOR200-A5X-A-2X"), QStringLiteral("kVOR300-QQQQQQQQQQQQQQ")}) {
        bool valid = true;
        int style = -1;
        EXPECT_EQ(Errors(code, valid, style), QStringList{QStringLiteral("Łańcuch symbolu wersji jest zbyt długi!")});
        EXPECT_FALSE(valid);
    }
    // A null message list is accepted, and the verdict is still returned.
    int style = -1;
    EXPECT_FALSE(TkVOR200Modules::ValidateVersion(QStringLiteral("kVOR200-Q5X-A-2"), nullptr, style));
}

// The family-level entry points reach kVOR200. ValidateVersion fills in the family name taken from
// the code together with the style. CreateInstance builds a model from that name and style, and
// ReconstructVersion dispatches by family name.
TEST(kVOR200Validate, DispatchedByTheFamilyName)
{
    QString family;
    int style = -1;
    EXPECT_TRUE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR200-A5X-220"), nullptr, family, style));
    EXPECT_EQ(family, QStringLiteral("kVOR200"));
    EXPECT_EQ(style, sv1);
    const auto model = TkVORFamilies::CreateInstance(family, style);
    EXPECT_EQ(model->kVORFamily(), QStringLiteral("kVOR200"));
    EXPECT_EQ(model->StyleVersion(), sv1);
    EXPECT_EQ(model->Version(), QStringLiteral("kVOR200-A5X-220"));
    // Gives the same repair as the direct kVOR200 call checked in the next test.
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(family, QStringLiteral("kVOR200-220-a51")), QStringLiteral("kVOR200-A5X-A-2"));
}

// Repair sorts the parts after the family by kind, whatever their order or case, and writes the
// sv2 form. Trace "kVOR200-048-b-C14": the module part is C14, the I/O version is B, and the sv1
// supply 048 becomes the sv2 digit 5, giving "kVOR200-C14-B-5".
TEST(kVOR200Reconstruct, RepairsIntoTheNewStyle)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        // Channels and I/O version the analog module cannot have fall back as choosing the
        // module would set them: A has no voltage channels, T its fixed ones and I/O version T.
        {"kVOR200-220-a51", "kVOR200-A5X-A-2"},
        {"kVOR200-T77", "kVOR200-T77-T-4"},
        {"kVOR200-t77-060", "kVOR200-T77-T-6"},
        {"kVOR200-t15-a-1", "kVOR200-T77-T-1"},
        {"kVOR200-048-b-C14", "kVOR200-C14-B-5"},
        {"kVOR200-5-s", "kVOR200-A5X-A-5"},
        // Only the first fitting part of a kind counts; parts that fit nowhere are dropped.
        {"kVOR200-E1X-QQ-1-2-B-110", "kVOR200-E1X-B-1"},
        {"kVOR200-A5X-A-2", "kVOR200-A5X-A-2"},
        // A code of another family or without the exact family name stays as it is.
        {"KVOR200-A5X-A-2", "KVOR200-A5X-A-2"},
        {"kVOR200", "kVOR200"},
        {"kVOR300-C51-220", "kVOR300-C51-220"},
    };
    // "kVOR200-5-s" shows defaults filling gaps: the lone 5 becomes the supply digit and no module
    // part is found, so A5X stays. S cannot go with module A, so the I/O version becomes A.
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR200Modules::ReconstructVersion(QString::fromLatin1(c.input)), QLatin1StringView(c.expected)) << c.input;
}

// Repaired codes must pass validation and come out in sv2. That includes "kVOR200-x-s-060-H1X",
// whose parts arrive in reverse order with a sv1 supply.
TEST(kVOR200Reconstruct, RepairedCodesValidate)
{
    for (const char* input : {"kVOR200-220-a51", "kVOR200-T77", "kVOR200-x-s-060-H1X"}) {
        const QString repaired = TkVOR200Modules::ReconstructVersion(QString::fromLatin1(input));
        int style = -1;
        EXPECT_TRUE(TkVOR200Modules::ValidateVersion(repaired, nullptr, style)) << repaired.toStdString();
        EXPECT_EQ(style, sv2);
    }
}

// In sv2, slot 1 is the module letter at position 8 and slot 2 is the I/O version at position 12.
// Modules T and S force slot 2 to their own letter whatever the I/O version, so "kVOR200-S77-B-2"
// gives S in both slots. Lower-case input still yields upper-case letters.
TEST(kVOR200ModuleType, SlotTwoFollowsTheAnalogModuleAndTheIOVersion)
{
    const struct {
        const char* code;
        const char* slot1;
        const char* slot2;
    } sv2Cases[] = {
        {"kVOR200-A5X-A-2", "A", "A"}, {"kVOR200-a5x-b-2", "A", "B"}, {"kVOR200-T77-A-2", "T", "T"},
        {"kVOR200-S77-B-2", "S", "S"}, {"kVOR200-A5X-T-2", "A", "T"}, {"kVOR200-B1X-S-2", "B", "S"},
    };
    for (const auto& c : sv2Cases) {
        EXPECT_EQ(TkVOR200Modules::ModuleTypeSV2(QString::fromLatin1(c.code), 1), QLatin1StringView(c.slot1)) << c.code;
        EXPECT_EQ(TkVOR200Modules::ModuleTypeSV2(QString::fromLatin1(c.code), 2), QLatin1StringView(c.slot2)) << c.code;
    }
    // In sv1 slot 2 is T or S for those modules. The next two lines show that other modules give A
    // and that a slot beyond 2 gives an empty string.
    EXPECT_EQ(TkVOR200Modules::ModuleTypeSV1(QStringLiteral("kVOR200-T77-220"), 2), QStringLiteral("T"));
    EXPECT_EQ(TkVOR200Modules::ModuleTypeSV1(QStringLiteral("kVOR200-SPZ-220"), 2), QStringLiteral("S"));
    // In sv1 position 12 is a supply digit, never an I/O version.
    EXPECT_EQ(TkVOR200Modules::ModuleTypeSV1(QStringLiteral("kVOR200-A5X-220"), 2), QStringLiteral("A"));
    EXPECT_EQ(TkVOR200Modules::ModuleTypeSV1(QStringLiteral("kVOR200-A5X-220"), 3), QString());
}

} // namespace
