// Values a fitted module needs but the code leaves at X: the code stays valid, a warning names
// the missing value, and errors and warnings are told apart.
#include "families/kVOR600/kVOR600Modules.h"
#include "families/kVORFamilies.h"
#include "model/Messages.h"
#include "model/Strings.h"

#include <gtest/gtest.h>

namespace {

struct Checked {
    bool valid = false;
    TStrings messages;
};

Checked ValidateCode(const QString& aCode)
{
    Checked result;
    QString family;
    int style = 0;
    result.valid = TkVORFamilies::ValidateVersion(aCode, &result.messages, family, style);
    return result;
}

// The code with the characters of aChanges written over it.
QString With(QString aCode, std::initializer_list<std::pair<int, char>> aChanges)
{
    for (const auto& [pos, c] : aChanges)
        aCode[pos] = QLatin1Char(c);
    return aCode;
}

const QString Code400 = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QString Code600 = QString::fromLatin1(Rack600::DefaultCode);

// Every binary I/O module of kVOR400 in every I/O slot needs its control voltage; analog modules
// and empty slots take none.
TEST(IncompleteCode, Kvor400ControlVoltageOfEveryBinaryModuleInEverySlot)
{
    const QString binary = QStringLiteral("ABCDEFGK");
    const QString analog = QStringLiteral("PRSTUW");
    for (int slot = 3; slot <= 6; ++slot) {
        const int modulePos = 16 - slot; // slot 3 at 13 ... slot 6 at 10
        const int voltagePos = 33 - slot;
        for (const QChar module : binary + analog) {
            const bool needsVoltage = binary.contains(module);
            const QString missing = With(Code400, {{modulePos, char(module.unicode())}});
            const Checked checked = ValidateCode(missing);
            const QString context = missing;
            EXPECT_TRUE(checked.valid) << context.toStdString();
            EXPECT_TRUE(MsgKind::Errors(checked.messages).isEmpty()) << context.toStdString();
            const QString expected = QStringLiteral("Nie wybrano napięcia sterującego modułu IO%1 (typu %2)!\r\n"
                                                    "(jest X, wymagany [1|2|4])")
                                         .arg(slot - 2)
                                         .arg(module);
            EXPECT_EQ(MsgKind::Warnings(checked.messages).contains(expected), needsVoltage) << context.toStdString();

            // The voltage chosen, the warning goes; the other warnings of the code stay as they were.
            const Checked chosen = ValidateCode(With(missing, {{voltagePos, '2'}}));
            EXPECT_TRUE(chosen.valid);
            EXPECT_FALSE(MsgKind::Warnings(chosen.messages).contains(expected)) << context.toStdString();
            EXPECT_EQ(MsgKind::Warnings(chosen.messages).size(),
                      MsgKind::Warnings(checked.messages).size() - (needsVoltage ? 1 : 0))
                << context.toStdString();
        }
    }
    // The older style has one three-digit control voltage, never X: nothing to warn of.
    EXPECT_TRUE(ValidateCode(QStringLiteral("kVOR400-P-BBBB-XP-XXX-220-220")).messages.IsEmpty());
}

TEST(IncompleteCode, WarningsAndErrorsAreToldApart)
{
    // An invalid panel and an I/O module without its voltage: one error, one warning, in order.
    const Checked checked = ValidateCode(With(Code400, {{8, 'Q'}, {13, 'B'}}));
    EXPECT_FALSE(checked.valid);
    ASSERT_EQ(checked.messages.Count(), 1) << "the style checks do not run after a module or panel error";
    EXPECT_FALSE(MsgKind::IsWarning(checked.messages, 0));

    const Checked both = ValidateCode(QStringLiteral("kVOR400-P-KXXB-XP-XXXXX-22-XXXX"));
    EXPECT_TRUE(both.valid);
    const QStringList marked = MsgKind::Marked(both.messages);
    ASSERT_EQ(marked.size(), 3) << marked.join(QLatin1Char('|')).toStdString();
    for (const QString& line : marked)
        EXPECT_TRUE(line.startsWith(QStringLiteral("uwaga: "))) << line.toStdString();
    EXPECT_TRUE(marked.at(0).contains(QStringLiteral("typu K zajmuje dwie pozycje")));
    EXPECT_TRUE(marked.at(1).contains(QStringLiteral("modułu IO1 (typu B)")));
    EXPECT_TRUE(marked.at(2).contains(QStringLiteral("modułu IO4 (typu K)")));
}

// kVOR600 values the code itself can tell are needed: the binary inputs' control voltage while
// the count of binary-input modules is not 0, the supply voltage while there is a supply.
TEST(IncompleteCode, Kvor600ValuesReadFromTheCode)
{
    const struct {
        std::initializer_list<std::pair<int, char>> changes;
        const char* warning; // nullptr: none
    } cases[] = {
        {{}, nullptr},
        {{{14, '1'}, {15, 'X'}},
         "Nie wybrano napięcia sterującego modułów wejść dwustanowych QBI-40!\r\n(jest X, wymagany [1|2])"},
        {{{14, 'G'}, {15, '3'}},
         "Nie wybrano napięcia sterującego modułów wejść dwustanowych QBI-40!\r\n(jest 3, wymagany [1|2])"},
        {{{14, '0'}, {15, 'X'}}, nullptr},
        {{{14, '2'}, {15, '1'}}, nullptr},
        {{{31, '1'}, {32, 'X'}}, "Nie wybrano pomocniczego napięcia zasilającego!\r\n(jest X, wymagany [1|2|3])"},
        {{{31, '3'}, {32, '4'}}, "Nie wybrano pomocniczego napięcia zasilającego!\r\n(jest 4, wymagany [1|2|3])"},
        {{{31, 'X'}, {32, 'X'}}, nullptr},
    };
    for (const auto& c : cases) {
        const QString code = With(Code600, c.changes);
        const Checked checked = ValidateCode(code);
        EXPECT_TRUE(checked.valid) << code.toStdString();
        EXPECT_TRUE(MsgKind::Errors(checked.messages).isEmpty()) << code.toStdString();
        const QStringList expected = c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList();
        EXPECT_EQ(MsgKind::Warnings(checked.messages), expected) << code.toStdString();
    }
}

// Which current module a type position belongs to, only the rack's module numbers tell.
TEST(IncompleteCode, Kvor600CurrentModuleTypesFromTheRack)
{
    TkVOR600Modules model;
    model.SetModuleName(106, QStringLiteral("AJ1"));
    model.SetModuleID(110, QStringLiteral("module.IA.QIC-40"));
    model.SetModuleName(110, QStringLiteral("AJ3"));
    model.SetModuleID(112, QStringLiteral("module.IA.QIC-40"));
    model.SetModuleName(112, QStringLiteral("AJ11")); // no type position: nothing to choose
    const auto warnings = [&model] {
        TStrings messages;
        EXPECT_TRUE(TkVORFamilies::ValidateModel(model, &messages));
        EXPECT_TRUE(MsgKind::Errors(messages).isEmpty());
        return MsgKind::Warnings(messages);
    };
    const QString missingAJ3 =
        QStringLiteral("Nie wybrano typu kanałów prądowych modułu AJ3 (X110)!\r\n(jest X, wymagany [1|4|5|6|8|9])");
    // The default rack's AJ1 has type 5; AJ3's position 20 is still X.
    EXPECT_EQ(warnings(), QStringList{missingAJ3});

    model.SetValueOf(QStringLiteral("value.QIC.20"), QStringLiteral("9 - In=5 A(m)"));
    EXPECT_TRUE(warnings().isEmpty());

    model.SetValueOf(QStringLiteral("value.QIC.18"), QStringLiteral("X - brak kanałów prądowych"));
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Nie wybrano typu kanałów prądowych modułu AJ1 (X106)!\r\n"
                                                     "(jest X, wymagany [1|4|5|6|8|9])")});

    // A module renamed keeps its number, so its type position is still asked for.
    model.SetModuleName(106, QStringLiteral("AJ"));
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Nie wybrano typu kanałów prądowych modułu AJ (X106)!\r\n"
                                                     "(jest X, wymagany [1|4|5|6|8|9])")});
}

TEST(IncompleteCode, FamilyNameInAnyLetterCase)
{
    const struct {
        const char* typed;
        const char* spelt;
    } cases[] = {
        {"kvor400-p-xxxa-xp-xxxxx-22-xxx2", "kVOR400-p-xxxa-xp-xxxxx-22-xxx2"},
        {"KVOR600-W-002-02-15XXXXXXXXX-X-22", "kVOR600-W-002-02-15XXXXXXXXX-X-22"},
        {"KvOr100-s-i5-220", "kVOR100-s-i5-220"},
        {"kVOR200-A5X-A-2", "kVOR200-A5X-A-2"},
        {"kvor900-x", "kvor900-x"},
        {"kvor", "kvor"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TkVORFamilies::WithFamilySpelling(QString::fromUtf8(c.typed)), QString::fromUtf8(c.spelt)) << c.typed;
}

} // namespace
