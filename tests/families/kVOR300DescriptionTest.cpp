// The printed description of kVOR300 devices: the exact lines of typical codes, every valid
// code either described or refused with the combination message, and the refusals.
#include "families/kVOR300/kVOR300Modules.h"
#include "model/Drawing.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// The "stale" entry must be gone from the result, since whole lists are compared. So
// GetFigDescription replaces the list rather than appending to it, and an empty document is enough
// for it.
QStringList Describe(TkVOR300Modules& aModel)
{
    SvgDocument unused;
    TStrings lines;
    lines.Add(QStringLiteral("stale"));
    aModel.GetFigDescription(unused, lines);
    return lines.Texts();
}

const QString Heading = QStringLiteral("Zespół zabezpieczeń typu kVOR300 wyposażony w następujące moduły:");
const QString ModuleA = QStringLiteral("moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, 3Uo");
const QString ModuleD = QStringLiteral("moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, UL12, 3Uo");
const QString Volts100 = QStringLiteral("kanały napięciowe o napięciu znamionowym U<sub>n</sub>=100 V");
const QString Volts400 = QStringLiteral("kanały napięciowe o napięciu znamionowym U<sub>n</sub>=400 V");
// %1 is the I/O letter and %2 the input rating, which repeats the supply text ("24 VDC", "220 VDC
// / 230 VAC"). C and D codes use the nine-input form, A and B codes the four-input form.
const QString NineInputs = QStringLiteral("IO<tab>typu %1, 9 wejść dwustanowych w wykonaniu na %2, 11 wyjść przekaźnikowych "
                                          "programowalnych oraz przekaźnik sygnalizacji sprawności BZ,");
const QString FourInputs = QStringLiteral("IO<tab>typu %1, 4 wejścia dwustanowe w wykonaniu na %2, 11 wyjść przekaźnikowych "
                                          "programowalnych oraz przekaźnik sygnalizacji sprawności BZ,");
const QString Supply220 = QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220 VDC / 230 VAC");
// Used for every supply except 220, which has its own line listing both DC and AC.
const QString SupplyDC = QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%1 VDC");

// The analog line joins module, current and voltage with ", " and ends with a comma. The Rogowski
// current texts start with a space, so they end up after two spaces.
QString Analog(const QString& aModule, const QString& aCurrent, const QString& aVoltage)
{
    return QStringLiteral("IA<tab>%1, %2, %3,").arg(aModule, aCurrent, aVoltage);
}

TEST(kVOR300Description, LinesOfTypicalCodes)
{
    const struct {
        const char* code;
        QStringList lines;
    } cases[] = {
        {"kVOR300-C51-220",
         {Heading,
          Analog(ModuleA, QStringLiteral("kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres zabezpieczeniowy; "
                                         "3Io<sub>n</sub>=100 mA (Ferranti)"), Volts100),
          NineInputs.arg(QStringLiteral("C"), QStringLiteral("220 VDC / 230 VAC")), Supply220}},
        {"kVOR300-D74-024",
         {Heading, Analog(ModuleD, QStringLiteral("kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres pomiarowy;"), Volts400),
          NineInputs.arg(QStringLiteral("D"), QStringLiteral("24 VDC")), SupplyDC.arg(24)}},
        {"kVOR300-A24-048",
         {Heading,
          Analog(ModuleA, QStringLiteral("kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres zabezpieczeniowy; "
                                         "3Io<sub>n</sub>=1 A - zakres zabezpieczeniowy"), Volts400),
          FourInputs.arg(QStringLiteral("A"), QStringLiteral("48 VDC")), SupplyDC.arg(48)}},
        {"kVOR300-bm1-060",
         {Heading,
          Analog(ModuleA, QStringLiteral(" kanały prądowe - cewka Rogowskiego (÷5 V); 3Io<sub>n</sub>=100 mA (Ferranti)"), Volts100),
          FourInputs.arg(QStringLiteral("B"), QStringLiteral("60 VDC")), SupplyDC.arg(60)}},
        {"kVOR300-D61-110",
         {Heading, Analog(ModuleD, QStringLiteral("kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres pomiarowy;"), Volts100),
          NineInputs.arg(QStringLiteral("D"), QStringLiteral("110 VDC")), SupplyDC.arg(110)}},
    };
    for (const auto& c : cases) {
        TkVOR300Modules model;
        model.SetVersion(QString::fromLatin1(c.code));
        // SetVersion upper-cases everything but the family prefix, so "kVOR300-bm1-060" is stored
        // as "kVOR300-BM1-060". The expected value rebuilds this by upper-casing the code and
        // putting the first seven characters back as "kVOR300".
        ASSERT_EQ(model.Version(), QString::fromLatin1(c.code).toUpper().replace(0, 7, QStringLiteral("kVOR300")));
        EXPECT_EQ(Describe(model), c.lines) << c.code;
    }
}

// The current text of each code under each analog module, as the description phrases it.
TEST(kVOR300Description, CurrentTextsOfEveryCode)
{
    const QString protective = QStringLiteral("zakres zabezpieczeniowy");
    const QString measuring = QStringLiteral("zakres pomiarowy");
    // Phase-current text: rating in amperes, range, then a closing semicolon. Under analog module
    // D, this is the whole current text.
    auto phase = [](const char* aAmps, const QString& aRange) {
        return QStringLiteral("kanały prądowe o prądzie znamionowym I<sub>n</sub>=%1 A - %2;").arg(QLatin1StringView(aAmps), aRange);
    };
    // Residual-current text starting with a space, appended after the phase text for analog module
    // A only.
    auto residual = [](const char* aValue) { return QStringLiteral(" 3Io<sub>n</sub>=%1").arg(QString::fromUtf8(aValue)); };
    const QString ferranti = residual("100 mA (Ferranti)");
    const struct {
        char current;
        QString ofA;
        QString ofD; // empty: the combination does not exist
    } cases[] = {
        {'1', phase("1", protective) + ferranti, phase("1", protective)},
        {'2', phase("1", protective) + residual("1 A - zakres zabezpieczeniowy"), {}},
        {'3', phase("1", protective) + residual("5 A - zakres zabezpieczeniowy"), {}},
        {'4', phase("5", protective) + residual("1 A - zakres zabezpieczeniowy"), {}},
        {'5', phase("5", protective) + ferranti, phase("5", protective)},
        {'6', phase("1", measuring) + ferranti, phase("1", measuring)},
        {'7', phase("5", measuring) + ferranti, phase("5", measuring)},
        {'9', phase("5", protective) + residual("5 A - zakres zabezpieczeniowy"), {}},
        {'L', QStringLiteral(" kanały prądowe - cewka Rogowskiego (÷1.5 V);") + ferranti, {}},
        {'M', QStringLiteral(" kanały prądowe - cewka Rogowskiego (÷5 V);") + ferranti, {}},
        {'N', QStringLiteral(" kanały prądowe - cewka Rogowskiego (÷9 V);") + ferranti, {}},
        {'O', QStringLiteral(" kanały prądowe - cewka Rogowskiego (÷30 V);") + ferranti, {}},
    };
    for (const auto& c : cases) {
        for (const char io : {'C', 'D'}) {
            // The current code is written as a field: validation refuses the codes D cannot have.
            TkVOR300Modules model;
            // Starts from a valid code with current 1, so that SetVersion accepts it for D as
            // well. The current code is then written on its own.
            model.SetVersion(QStringLiteral("kVOR300-") + QLatin1Char(io) + QStringLiteral("11-220"));
            // SetValueOf stores the current even when it does not exist under D, as the next line
            // asserts. This is how a refused combination reaches the description.
            model.SetValueOf(QStringLiteral("value.Current.9"), QString(QLatin1Char(c.current)));
            ASSERT_EQ(model.ValueOf(QStringLiteral("value.Current.9")), QString(QLatin1Char(c.current)));
            const QString expected = io == 'C' ? c.ofA : c.ofD;
            const QString module = io == 'C' ? ModuleA : ModuleD;
            // An empty expectation means D has no such current, so describing must throw the
            // combination message: "D" followed by the current code.
            if (expected.isEmpty()) {
                try {
                    Describe(model);
                    ADD_FAILURE() << io << c.current << " was described";
                } catch (const EkVORError& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych D%1")
                                               .arg(QLatin1Char(c.current)));
                }
            } else {
                EXPECT_EQ(Describe(model).value(1), Analog(module, expected, Volts100)) << io << c.current;
            }
        }
    }
}

// Every code whose fields are allowed is valid, composes and is described in four lines, unless
// the analog module D meets a current code it does not have: then validation and the description
// both refuse it with the combination message.
TEST(kVOR300Description, EveryValidCodeComposesAndIsDescribedOrRefused)
{
    int described = 0;
    int refused = 0;
    // 4 I/O letters × 12 currents × 2 voltages × 5 supplies = 480 codes, all built from allowed
    // field values.
    for (const QChar io : QStringLiteral("ABCD")) {
        for (const QChar current : QStringLiteral("12345679LMNO")) {
            for (const QChar voltage : QStringLiteral("14")) {
                for (const char* supply : {"024", "048", "060", "110", "220"}) {
                    const QString code = QStringLiteral("kVOR300-%1%2%3-%4").arg(io).arg(current).arg(voltage).arg(QLatin1StringView(supply));
                    // Only D with a current outside 1, 5, 6, 7 is missing. That is 8 of the 12
                    // currents, × 2 voltages × 5 supplies = 80 codes.
                    const bool exists = io != QLatin1Char('D') || QStringLiteral("1567").contains(current);
                    int style = 0;
                    TStrings messages;
                    EXPECT_EQ(TkVOR300Modules::ValidateVersion(code, &messages, style), exists) << code.toStdString();
                    TkVOR300Modules model;
                    // SetVersion rejects the 80 missing combinations. For those, the model is
                    // brought to the same code field by field, with the I/O module written through
                    // slot 2.
                    model.SetVersion(code);
                    if (!exists) {
                        model.SetModuleID(2, QStringLiteral("module.IO.") + io);
                        model.SetValueOf(QStringLiteral("value.Current.9"), QString(current));
                        model.SetValueOf(QStringLiteral("value.Voltage.10"), QString(voltage));
                        model.SetValueOf(QStringLiteral("value.Upn.12"), QString::fromLatin1(supply));
                        // For these codes the combination message is the validator's only message;
                        // no field is reported as well.
                        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych D") + current});
                    }
                    // Both routes must end with exactly the code built above, or the checks below
                    // would describe a different code.
                    ASSERT_EQ(model.Version(), code);
                    SvgDocument plate, symbol;
                    // Compose writes the model's code into the plate's "version.kVOR" text
                    // element.
                    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
                    ASSERT_TRUE(plate.findText(QStringLiteral("version.kVOR")));
                    EXPECT_EQ(plate.findText(QStringLiteral("version.kVOR"))->text(), code);
                    // Each code is either described in four lines or refused. A refusal must carry
                    // the same single message as validation, and it may only happen for a missing
                    // combination.
                    try {
                        TStrings lines;
                        model.GetFigDescription(plate, lines);
                        EXPECT_TRUE(exists) << code.toStdString();
                        ASSERT_EQ(lines.Count(), 4) << code.toStdString();
                        EXPECT_EQ(lines.Text(0), Heading);
                        EXPECT_TRUE(lines.Text(1).startsWith(QStringLiteral("IA<tab>"))) << code.toStdString();
                        EXPECT_TRUE(lines.Text(2).startsWith(QStringLiteral("IO<tab>typu %1, ").arg(io))) << code.toStdString();
                        const int volts = QString::fromLatin1(supply).toInt();
                        // The supply digits are read as a number: "024" becomes 24, and 220
                        // selects its own line.
                        EXPECT_EQ(lines.Text(3), volts == 220 ? Supply220 : SupplyDC.arg(volts)) << code.toStdString();
                        ++described;
                    } catch (const EkVORError& e) {
                        EXPECT_FALSE(exists) << code.toStdString();
                        EXPECT_EQ(QStringList{e.Message()}, messages.Texts()) << code.toStdString();
                        ++refused;
                    }
                }
            }
        }
    }
    EXPECT_EQ(described + refused, 4 * 12 * 2 * 5);
    EXPECT_EQ(refused, 8 * 2 * 5);
}

TEST(kVOR300Description, RefusalNamesTheFirstFaultOfTheAnalogLine)
{
    // A code the validator rejects can still sit in the model through its fields: the voltage is
    // phrased before the current, so a bad voltage is named first.
    TkVOR300Modules model;
    // A valid code first. Then current 2, which D lacks, and voltage 3, which no module allows,
    // are written through the fields.
    model.SetVersion(QStringLiteral("kVOR300-D11-220"));
    model.SetValueOf(QStringLiteral("value.Current.9"), QStringLiteral("2"));
    model.SetValueOf(QStringLiteral("value.Voltage.10"), QStringLiteral("3"));
    try {
        Describe(model);
        ADD_FAILURE() << "voltage 3 was described";
    } catch (const EkVORError& e) {
        // Only the voltage is named; the current fault after it is not reported.
        EXPECT_EQ(e.Message(), QStringLiteral("Niedozwolona wartość napięcia modułu IA: 3"));
    }
}

TEST(kVOR300Description, SupplyThatReadsAsNoNumber)
{
    TkVOR300Modules model;
    // The default model is used, which has I/O module C. "000" gives the ellipsis placeholder in
    // the I/O line, while the supply line still prints 0.
    model.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("000"));
    QStringList lines = Describe(model);
    EXPECT_EQ(lines.value(2), NineInputs.arg(QStringLiteral("C"), QStringLiteral("… VDC")));
    EXPECT_EQ(lines.value(3), SupplyDC.arg(0));
    // A supply that is not a number gives the same placeholder in the I/O line.
    model.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("x1y"));
    lines = Describe(model);
    EXPECT_EQ(lines.value(2), NineInputs.arg(QStringLiteral("C"), QStringLiteral("… VDC")));
    // An I/O code outside the catalogue leaves its line empty before the comma.
    model.SetModuleID(2, QStringLiteral("module.IO.E"));
    // SetModuleID accepts an I/O code outside the catalogue without throwing, and the line keeps
    // only its trailing comma.
    EXPECT_EQ(Describe(model).value(2), QStringLiteral(","));
}

} // namespace
