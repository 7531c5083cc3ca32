// The description of a kVOR100 device printed in the PDF: the heading, one line per module and
// the supply line in its two forms.
#include "families/kVOR100/kVOR100Modules.h"

#include <gtest/gtest.h>

namespace {

// Sets the code and reads back the model's description. The check is case-insensitive because the
// model keeps codes upper-cased: "kVOR100-S-i5-220" is held as "kVOR100-S-I5-220". An empty
// document is passed in. The list is seeded with one line first.
QStringList Describe(const QString& aCode)
{
    TkVOR100Modules model;
    model.SetVersion(aCode);
    EXPECT_EQ(model.Version().compare(aCode, Qt::CaseInsensitive), 0);
    SvgDocument unread;
    TStrings lines;
    // The expected results never contain this line and always start with Heading, so
    // GetFigDescription must replace what the list held rather than append to it.
    lines.Add(QStringLiteral("replaced"));
    model.GetFigDescription(unread, lines);
    return lines.Texts();
}

// Every description starts with this line, whatever the code.
const QString Heading = QStringLiteral("Zespół zabezpieczeń typu kVOR100 wyposażony w następujące moduły:");

TEST(kVOR100Description, DefaultCodeDescribesBothModulesAndTheDualSupply)
{
    EXPECT_EQ(Describe(QStringLiteral("kVOR100-S-I5-220")),
              (QStringList{
                  Heading,
                  QStringLiteral("IA<tab>typu I5, trzy wejścia prądowe I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o prądzie "
                                 "znamionowym I<sub>n</sub>=5\u00A0A,"),
                  QStringLiteral("IO<tab>typu S, wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik "
                                 "sygnalizacji sprawności BZ oraz wejście komunikacji RS-485 z\u00A0protokołem Modbus,"),
                  QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220\u00A0VDC\u00A0/\u00A0230\u00A0VAC,<br>"
                                 "napięcie sterownicze U<sub>sn</sub>=220\u00A0VDC\u00A0/\u00A0230\u00A0VAC."),
              }));
}

TEST(kVOR100Description, SpecialVersionAndDirectCurrentSupplies)
{
    // In the special version both module lines name "V-Io" instead of the analog or I/O code.
    const QStringList special = Describe(QStringLiteral("kVOR100-V-Io-012"));
    ASSERT_EQ(special.size(), 4);
    EXPECT_EQ(special.at(1), QStringLiteral("IA<tab>typu V-Io, wejścia pomiarowe specjalne przystosowane do transformatorów "
                                            "powietrznych, pomiar składowej zerowej prądu 3Io oraz napięcia 3Uo z\u00A0napięć fazowych,"));
    EXPECT_TRUE(special.at(2).startsWith(QStringLiteral("IO<tab>typu V-Io, wejście sterujące, dodatkowe wejście dwustanowe")));
    // Supply "012" takes the single direct-current form with no <br>. The volts are written
    // without the leading zero.
    EXPECT_EQ(special.at(3), QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=12\u00A0VDC, "
                                            "napięcie sterownicze U<sub>sn</sub>=12\u00A0VDC."));
    // The other four supplies share that form. toInt drops the leading zero, so "024" becomes 24
    // in the expected text.
    for (const char* supply : {"024", "048", "060", "110"}) {
        const int volts = QString::fromLatin1(supply).toInt();
        EXPECT_EQ(Describe(QStringLiteral("kVOR100-4-U2-%1").arg(QLatin1StringView(supply))).at(3),
                  QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%1\u00A0VDC, "
                                 "napięcie sterownicze U<sub>sn</sub>=%1\u00A0VDC.").arg(volts));
    }
}

TEST(kVOR100Description, EveryModuleOfTheCatalogueHasItsText)
{
    // A null io means only the IA line is checked for that code.
    const struct {
        const char* code;
        const char* ia;
        const char* io;
    } cases[] = {
        {"kVOR100-4-I1-220", "typu I1, trzy wejścia prądowe I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o prądzie znamionowym I<sub>n</sub>=1\u00A0A,",
         "typu 4, wejście sterujące, 4 wyjścia przekaźnikowe programowalne oraz przekaźnik sygnalizacji sprawności BZ,"},
        {"kVOR100-A-IS-220", "typu IS, trzy wejścia sensorów prądowych I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o zakresie pomiarowym 9999\u00A0A,",
         "typu A, wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik sygnalizacji sprawności BZ oraz "
         "wejście czujnika błysku do zabezpieczenia łukochronnego,"},
        {"kVOR100-S-Io-220", "typu Io, wejścia składowej zerowej: prądowe 3Io i napięciowe 3Uo, U<sub>n</sub>=100\u00A0V,", nullptr},
        {"kVOR100-S-U1-220", "typu U1, trzy wejścia napięciowe U<sub>L1</sub>, U<sub>L2</sub>, U<sub>L3</sub> o napięciu znamionowym U<sub>n</sub>=100\u00A0V,", nullptr},
        {"kVOR100-S-U2-220", "typu U2, trzy wejścia napięciowe U<sub>L1</sub>, U<sub>L2</sub>, U<sub>L3</sub> o napięciu znamionowym U<sub>n</sub>=230\u00A0V,", nullptr},
        // A code in lower case names the same module.
        {"kVOR100-S-i5-220", "typu I5, trzy wejścia prądowe I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o prądzie znamionowym I<sub>n</sub>=5\u00A0A,", nullptr},
    };
    for (const auto& c : cases) {
        const QStringList lines = Describe(QString::fromLatin1(c.code));
        ASSERT_EQ(lines.size(), 4) << c.code;
        EXPECT_EQ(lines.at(0), Heading);
        EXPECT_EQ(lines.at(1), QStringLiteral("IA<tab>") + QString::fromUtf8(c.ia)) << c.code;
        if (c.io) {
            EXPECT_EQ(lines.at(2), QStringLiteral("IO<tab>") + QString::fromUtf8(c.io)) << c.code;
        }
    }
}

// Walks all 4 × 6 × 6 = 144 upper-case combinations and describes only those ValidateVersion
// accepts. An invalid code would be refused by SetVersion, and Describe's read-back would then
// fail.
TEST(kVOR100Description, EveryValidCodeNamesBothModulesWithTheirTexts)
{
    int described = 0;
    for (const char* io : {"4", "A", "S", "V"}) {
        for (const char* analog : {"I1", "I5", "IS", "U1", "U2", "Io"}) {
            for (const char* supply : {"012", "024", "048", "060", "110", "220"}) {
                const QString code = QStringLiteral("kVOR100-%1-%2-%3").arg(QLatin1StringView(io), QLatin1StringView(analog), QLatin1StringView(supply));
                int style = 0;
                if (!TkVOR100Modules::ValidateVersion(code, nullptr, style))
                    continue;
                ++described;
                const QStringList lines = Describe(code);
                ASSERT_EQ(lines.size(), 4) << code.toStdString();
                const QString special = QStringLiteral("V-Io");
                // For V both lines use "V-Io". For the others, each line uses the code letter of
                // its own field.
                const QString iaType = *io == 'V' ? special : QString::fromLatin1(analog);
                const QString ioType = *io == 'V' ? special : QString::fromLatin1(io);
                EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("IA<tab>typu %1, ").arg(iaType))) << code.toStdString();
                EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("IO<tab>typu %1, ").arg(ioType))) << code.toStdString();
                for (const QString& line : lines.mid(1, 2)) {
                    // ", ," would mean a module's text came out empty between two commas.
                    EXPECT_FALSE(line.contains(QStringLiteral(", ,"))) << "no text for " << line.toStdString();
                    EXPECT_TRUE(line.endsWith(QLatin1Char(','))) << line.toStdString();
                }
                EXPECT_TRUE(lines.at(3).contains(QStringLiteral("U<sub>pn</sub>=%1\u00A0VDC").arg(QString::fromLatin1(supply).toInt())))
                    << code.toStdString();
            }
        }
    }
    // Counted per supply: 4 takes all six analog codes, A takes five (no "Io"), S takes six and V
    // takes only "Io". That gives 18, times six supplies, 108.
    EXPECT_EQ(described, 6 * (6 + 5 + 6 + 1));
}

} // namespace
