// A host with live data on the composed kVOR400 plate: names, states, measured values, checks.
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using C = TClassInputOutput;

// Each test gets a fresh fixture. SetUp composes the plate and the version symbol from Code, so
// every test starts from a fully drawn kVOR400 plate in the default numbering style.
class kVOR400Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.SetVersion(Code);
        // Compose runs only after the version is set, so the plate is drawn for the modules that
        // Code selects, not for the model's empty state.
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    }

    // An absent id yields "<missing>" instead of a null dereference, so a wrong id shows up as a
    // readable mismatch in the EXPECT output.
    QString TextOf(const QString& aID) const
    {
        const auto text = plate.findText(aID);
        return text ? text->text() : QStringLiteral("<missing>");
    }
    // Returns the reference of the use element, which names the LED symbol the state mark points
    // at, such as LED_green or LED_gray.
    QString LedOf(const QString& aID) const
    {
        const auto use = plate.findUse(aID);
        return use ? use->reference() : QStringLiteral("<missing>");
    }

    const QString Code = QStringLiteral("kVOR400-P-PXKA-XP-A1577-24-XX22");
    TkVOR400Modules model{Layout400::sv2};
    SvgDocument plate;
    SvgDocument symbol;
};

TEST_F(kVOR400Host, ImportedNamesOfTheWeWyStyleSwitchTheNumbering)
{
    // value() on a missing key returns an empty QString, so the host answers every channel that is
    // not listed with an empty name.
    const QMap<std::pair<C, int>, QString> names{
        {{C::ciInput, 0}, QStringLiteral("We12(wyłącznik)")},
        {{C::ciInput, 1}, QStringLiteral("Blokada|opis")},
        {{C::ciInput, 2}, QStringLiteral("Wejście (oLUM)")},
        {{C::ciOutput, 0}, QStringLiteral("Wy03 - Zamknij|komentarz")},
        {{C::ciOutput, 16}, QStringLiteral("Wy07")},
        {{C::ciAnalogInput, 5}, QStringLiteral("We_an4")},
        {{C::ciMeasure, 5}, QStringLiteral("3Io(ziemnozwarciowy)")},
        {{C::ciNominal, 5}, QStringLiteral("1 A|znamionowy")},
    };
    const TGetNameIO host = [&names](C aClass, int aIndex, TActionInputOutput aAction) {
        // ChangeStyleIO may ask the host only for plain text, never for a view action.
        EXPECT_EQ(aAction, TActionInputOutput::acGetText);
        return names.value({aClass, aIndex});
    };
    model.ChangeStyleIO(Code, plate, host);
    // The imported names carry We/Wy pieces, so the numbering style moves from 0 to 1.
    EXPECT_EQ(model.StyleIO(), 1);
    // Only the piece the model picks out is shown: We12 from "We12(wyłącznik)", oLUM from the
    // bracket of "Wejście (oLUM)", and Wy03 from before the " - ".
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.1.1")), QStringLiteral("We12"));
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.3.3")), QStringLiteral("oLUM"));
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.OU.1.1")), QStringLiteral("Wy03"));
    // Output 16 lands on X4 because the output channels of X4 start at 16, so OU1.1.1 is 16 + 0.
    EXPECT_EQ(TextOf(QStringLiteral("X4.text.IO.K.OU1.1.1")), QStringLiteral("Wy07"));
    // The analog input index comes from the last number minus one: IAN.1.6 gives 6 - 1 = 5.
    EXPECT_EQ(TextOf(QStringLiteral("X6.text.IO.P.IAN.1.6")), QStringLiteral("We_an4"));
    EXPECT_EQ(TextOf(QStringLiteral("X1.text.IA.A.3Io.6.6")), QStringLiteral("3Io"));
    // A measure name also makes its hidden text visible.
    EXPECT_EQ(plate.findText(QStringLiteral("X1.text.IA.A.3Io.6.6"))->attribute(QStringLiteral("display")), QStringLiteral("inline"));
    // The nominal text takes the part of "1 A|znamionowy" before the '|'.
    EXPECT_EQ(TextOf(QStringLiteral("X1.nom.text.IA.A.3Io.6.6")), QStringLiteral("1 A"));

    // "Blokada" is no We/Wy name: the text keeps its default name.
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.2.2")), QStringLiteral("I102"));
    // After the refresh the imported names stay and the others follow the new style.
    model.SVGUpdateModulesText(plate);
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.1.1")), QStringLiteral("We12"));
    // This input has no imported name, so after the refresh it takes the We/Wy default, We02, in
    // place of I102.
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.2.2")), QStringLiteral("We02"));
    // Under the We/Wy style an IO terminal is named COS.
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IO.1.13")), QStringLiteral("COS"));
}

TEST_F(kVOR400Host, NamesWithoutWeWyPiecesChangeNothing)
{
    model.ChangeStyleIO(Code, plate, [](C, int, TActionInputOutput) { return QStringLiteral("Blokada|opis"); });
    // No answer contains a We/Wy piece, so the style stays 0 and the defaults are kept.
    EXPECT_EQ(model.StyleIO(), 0);
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.1.1")), QStringLiteral("I101"));
    // An empty host function must be accepted and must leave the texts unchanged.
    model.ChangeStyleIO(Code, plate, {});
    EXPECT_EQ(TextOf(QStringLiteral("X3.text.IO.A.IN.1.1")), QStringLiteral("I101"));
}

TEST_F(kVOR400Host, StatesLightTheLeds)
{
    QList<std::pair<C, int>> asked;
    // Records each query, so the test can check which channels the model asked about.
    const TGetStateIO host = [&asked](C aClass, int aIndex) {
        asked.append({aClass, aIndex});
        return (aClass == C::ciInput && aIndex == 0) || (aClass == C::ciOutput && aIndex == 0)
               || (aClass == C::ciStatus && aIndex == 22) || (aClass == C::ciInput && aIndex == 22);
    };
    model.SVGRenderState(plate, host);
    // A lit input is drawn green, an unlit one gray and a lit output red.
    EXPECT_EQ(LedOf(QStringLiteral("X3.state.IO.A.IN.1.1")), QStringLiteral("LED_green"));
    EXPECT_EQ(LedOf(QStringLiteral("X3.state.IO.A.IN.2.2")), QStringLiteral("LED_gray"));
    EXPECT_EQ(LedOf(QStringLiteral("X3.state.IO.A.OU.1.1")), QStringLiteral("LED_red"));
    EXPECT_EQ(LedOf(QStringLiteral("X4.state.IO.K.IO1.1.7")), QStringLiteral("LED_green"));
    // The status channel index is the last number minus one: PWR.1.23 reads status 22, which is
    // on, and PWR.2.22 reads status 21, which is off.
    EXPECT_EQ(LedOf(QStringLiteral("X7.state.2xPWR.24.PWR.1.23")), QStringLiteral("LED_green"));
    EXPECT_EQ(LedOf(QStringLiteral("X7.state.2xPWR.24.PWR.2.22")), QStringLiteral("LED_gray"));
    // Output 21 is the sixth output of X4 (16 + 5). It must be asked about even though the host
    // reports it off.
    EXPECT_TRUE(asked.contains(std::make_pair(C::ciOutput, 16 + 5)));
    // An empty host function must not crash the render.
    model.SVGRenderState(plate, {});
}

TEST_F(kVOR400Host, MeasuredValuesFillTheIALabels)
{
    const QString before = TextOf(QStringLiteral("X1.state.IA.A.I1L1.8.8"));
    model.SVGRenderMeterValue(plate, [](C aClass, int aIndex, TActionInputOutput) {
        // Only measure 5 gets a value; every other channel gets an empty answer.
        return aClass == C::ciMeasure && aIndex == 5 ? QStringLiteral("0.98 A") : QString();
    });
    EXPECT_EQ(TextOf(QStringLiteral("X1.state.IA.A.3Io.6.6")), QStringLiteral("0.98 A"));
    // An empty answer leaves the label's earlier text in place.
    EXPECT_EQ(TextOf(QStringLiteral("X1.state.IA.A.I1L1.8.8")), before);
}

TEST_F(kVOR400Host, CheckReportsNamedTextsWithTheirChannels)
{
    struct Report {
        C ioClass;
        int index;
        QString text;
    };
    QMap<QString, Report> reports;
    // The callback gets the class, the index, the placed id and the current text of each named
    // text; returning true lets the walk continue.
    model.SVGCheckCompatibility(plate, [&reports](C aClass, int aIndex, const QString& aID, const QString& aText) {
        reports.insert(aID, {aClass, aIndex, aText});
        return true;
    });
    ASSERT_TRUE(reports.contains(QStringLiteral("X3.text.IO.A.OU.3.3")));
    const Report out = reports.value(QStringLiteral("X3.text.IO.A.OU.3.3"));
    EXPECT_EQ(out.ioClass, C::ciOutput);
    // X3 is the first I/O slot, so OU.3.3 there is output 3 - 1 = 2 and shows its default O103.
    EXPECT_EQ(out.index, 2);
    EXPECT_EQ(out.text, QStringLiteral("O103"));
    EXPECT_EQ(reports.value(QStringLiteral("X1.text.IA.A.3Io.6.6")).ioClass, C::ciMeasure);
    EXPECT_EQ(reports.value(QStringLiteral("X6.text.IO.P.IAN.1.6")).index, 5);
    // Constant texts and nominal labels are never reported as channels.
    for (const QString& id : reports.keys()) {
        EXPECT_FALSE(id.endsWith(QLatin1StringView("const"))) << id.toStdString();
        EXPECT_FALSE(id.contains(QLatin1StringView("nom.text"))) << id.toStdString();
    }
}

} // namespace
