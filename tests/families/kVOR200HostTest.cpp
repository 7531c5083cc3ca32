// The kVOR200 plate as a host with live data uses it: names and descriptions of texts and
// marks, imported names, input and output states, measured values and the reported I/O texts.
#include "families/kVOR200/kVOR200Modules.h"

#include "model/Drawing.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

using Layout200::sv2;
using kvor::svg::SvgTextElement;

// One recorded callback from the model: the channel class as its integer value and the channel
// index. The defaulted equality lets EXPECT_EQ compare whole QList<Call> sequences, so the tests
// check both which calls were made and how many.
struct Call {
    int ioClass;
    int index;
    bool operator==(const Call&) const = default;
};

// Each test starts from a plate and symbol freshly composed for one fixed code. The fixture also
// gives a host namer that records its calls, and lookups for text and LED references on the plate.
class kVOR200Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code is set before composing so that slot 1 holds analog module A and slot 2 holds
        // I/O module A. The ids the tests use, such as X2.text.IO.A.IN.2.2, depend on that.
        model.SetVersion(QStringLiteral("kVOR200-A1X-A-2"));
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    }
    // A host that names every channel after its class and index and records the calls.
    TGetNameIO Namer()
    {
        // The lambda captures this, so every call lands in the fixture's calls list. The returned
        // text is split at the bar into title and comment: class 4, index 1 gives "N4.1|opis",
        // which becomes title "N4.1" and comment "opis".
        return [this](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
            calls.append({int(aClass), aIndex});
            return QStringLiteral("N%1.%2|opis").arg(int(aClass)).arg(aIndex);
        };
    }
    // A missing id yields "(none)" rather than a null dereference, so a failed lookup shows up as
    // a readable mismatch.
    QString Text(const char* aID) const
    {
        const auto text = plate.findText(QString::fromLatin1(aID));
        return text ? text->text() : QStringLiteral("(none)");
    }
    QString Led(const char* aID) const
    {
        // The id must name a use element on the plate. The reference tells which LED symbol the
        // mark currently points to.
        return plate.findUse(QString::fromLatin1(aID))->reference();
    }
    TkVOR200Modules model{sv2};
    SvgDocument plate;
    SvgDocument symbol;
    QList<Call> calls;
};

TEST_F(kVOR200Host, DescriptionsTakeTheHostsNameByClass)
{
    // In each case the channel number in the id is one more than the host index. I1L2.2.2 asks for
    // class 4, index 1, and OU.7.7 for class 1, index 6. The nominal text of 3Io asks under class
    // 4 as well. BZ takes a fixed name without asking the host, and PWR.const and OU.0 give empty
    // texts with no call.
    const struct {
        const char* id;
        bool state;
        const char* title;
        const char* comment;
        QList<Call> calls;
    } cases[] = {
        {"X1.text.IA.A.I1L2.2.2", false, "N4.1", "opis", {{4, 1}}},
        {"X1.nom.text.IA.A.3Io.4.4", false, "N4.3", "opis", {{4, 3}}},
        {"X2.text.IO.A.IN.2.2", false, "N0.1", "opis", {{0, 1}}},
        {"X2.state.IO.A.OU.7.7", true, "N1.6", "opis", {{1, 6}}},
        {"X2.text.IO.A.BZ.1.1", false, "BZ", "Przekaźnik sygnalizacji sprawności kVOR", {}},
        {"X2.c.state.IO.A.BZ.1.1", true, "BZ", "Przekaźnik sygnalizacji sprawności kVOR", {}},
        {"X2.text.IO.A.PWR.const", false, "", "", {}},
        {"X2.text.IO.A.OU.0", false, "", "", {}},
    };
    for (const auto& c : cases) {
        // Cleared per case so that the expected list counts only this case's host calls.
        calls.clear();
        // Preset to "stale" so that the cases expecting empty strings prove that the outputs are
        // overwritten.
        QString title = QStringLiteral("stale"), comment = QStringLiteral("stale");
        // Ids marked as states go through GetStateDescription with acViewIO, and text ids go
        // through GetTextDescription with acGetText.
        if (c.state)
            model.GetStateDescription(QString::fromLatin1(c.id), title, comment, Namer(), TActionInputOutput::acViewIO);
        else
            model.GetTextDescription(QString::fromLatin1(c.id), title, comment, Namer(), TActionInputOutput::acGetText);
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.id;
        EXPECT_EQ(comment, QString::fromUtf8(c.comment)) << c.id;
        EXPECT_EQ(calls, c.calls) << c.id;
    }
    QString title, comment;
    // With an empty namer, a channel whose name must come from the host throws EAssertionFailed.
    EXPECT_THROW(model.GetTextDescription(QStringLiteral("X2.text.IO.A.IN.1.1"), title, comment, TGetNameIO(),
                                          TActionInputOutput::acGetText),
                 EAssertionFailed);
}

TEST_F(kVOR200Host, ImportedNamesMarkTheMeasuringTextsOnly)
{
    // Measuring index 0 gets "I1L1|unchanged", equal to its default text. The others get
    // "Faza<index+1>|x", and nominal texts get "In=1 A". Any other class returns "never", which
    // must appear on no text.
    model.ChangeStyleIO(QString(), plate, [](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
        if (aClass == TClassInputOutput::ciMeasure)
            return aIndex == 0 ? QStringLiteral("I1L1|unchanged") : QStringLiteral("Faza%1|x").arg(aIndex + 1);
        if (aClass == TClassInputOutput::ciNominal)
            return QStringLiteral("In=1 A");
        return QStringLiteral("never");
    });
    // Only the part before the bar is placed: index 1 gives "Faza2|x", and the plate shows
    // "Faza2".
    EXPECT_EQ(Text("X1.text.IA.A.I1L2.2.2"), QStringLiteral("Faza2"));
    EXPECT_EQ(Text("X1.nom.text.IA.A.I1L2.2.2"), QStringLiteral("In=1 A"));
    // The binary input keeps its default text, so the imported names reach only the measuring and
    // nominal texts.
    EXPECT_EQ(Text("X2.text.IO.A.IN.1.1"), QStringLiteral("We1"));
    TStrings changes;
    // Changes come back as id=text lines in plate order.
    model.SVGGetTextChanges(plate, &changes);
    // The first channel already bears the host's name; nominal values are not kept as changes.
    EXPECT_EQ(changes.Texts(), (QStringList{QStringLiteral("X1.text.IA.A.I1L2.2.2=Faza2"), QStringLiteral("X1.text.IA.A.I1L3.3.3=Faza3"),
                                            QStringLiteral("X1.text.IA.A.3Io.4.4=Faza4")}));
}

TEST_F(kVOR200Host, StatesLightTheLedsOfSlotTwo)
{
    // Lit are input index 1, output index 0 and status index 1.
    model.SVGRenderState(plate, [](TClassInputOutput aClass, int aIndex) {
        return (aClass == TClassInputOutput::ciInput && aIndex == 1) || (aClass == TClassInputOutput::ciOutput && aIndex == 0)
               || (aClass == TClassInputOutput::ciStatus && aIndex == 1);
    });
    // Index 0 is channel 1 and is not lit, so it stays gray. Lit inputs turn green, lit outputs
    // red, and BZ, status index 1, green.
    EXPECT_EQ(Led("X2.state.IO.A.IN.1.1"), QStringLiteral("LED_gray"));
    EXPECT_EQ(Led("X2.state.IO.A.IN.2.2"), QStringLiteral("LED_green"));
    EXPECT_EQ(Led("X2.state.IO.A.OU.1.1"), QStringLiteral("LED_red"));
    EXPECT_EQ(Led("X2.state.IO.A.OU.2.2"), QStringLiteral("LED_gray"));
    EXPECT_EQ(Led("X2.state.IO.A.BZ.1.1"), QStringLiteral("LED_green"));
    // No callback, no change.
    model.SVGRenderState(plate, TGetStateIO());
    // The LED keeps the green it got from the earlier render.
    EXPECT_EQ(Led("X2.state.IO.A.IN.2.2"), QStringLiteral("LED_green"));
}

TEST_F(kVOR200Host, MeasuredValuesFillTheAnalogModule)
{
    model.SVGRenderMeterValue(plate, [](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
        // Only measuring indices 0 and 1 get a value: "1 A" and "2 A".
        return aClass == TClassInputOutput::ciMeasure && aIndex < 2 ? QStringLiteral("%1 A").arg(aIndex + 1) : QString();
    });
    EXPECT_EQ(Text("X1.state.IA.A.I1L1.1.1"), QStringLiteral("1 A"));
    EXPECT_EQ(Text("X1.state.IA.A.I1L2.2.2"), QStringLiteral("2 A"));
    // An empty value is written as a single no-break space rather than an empty text.
    EXPECT_EQ(Text("X1.state.IA.A.I1L3.3.3"), QString(QChar(0x00A0)));
}

TEST_F(kVOR200Host, ReportsMeasuringChannelsInputsAndOutputs)
{
    // The padding tests whether the reported text is trimmed.
    TkVORModules::SVGSetText(plate, QStringLiteral("X2.text.IO.A.OU.3.3"), QStringLiteral("  Alarm  "));
    QStringList reported;
    model.SVGCheckCompatibility(plate, [&](TClassInputOutput aClass, int aIndex, const QString& aID, const QString& aText) {
        reported.append(QStringLiteral("%1 %2 %3 %4").arg(int(aClass)).arg(aIndex).arg(aID, aText));
        return true;
    });
    // Four measuring channels of module A, two inputs and seven outputs of I/O module A.
    EXPECT_EQ(reported.size(), 4 + 2 + 7);
    EXPECT_TRUE(reported.contains(QStringLiteral("4 0 X1.text.IA.A.I1L1.1.1 I1L1")));
    EXPECT_TRUE(reported.contains(QStringLiteral("0 1 X2.text.IO.A.IN.2.2 We2")));
    // Output channel 3 is reported as class 1, index 2, with "  Alarm  " trimmed to "Alarm".
    EXPECT_TRUE(reported.contains(QStringLiteral("1 2 X2.text.IO.A.OU.3.3 Alarm")));
    for (const QString& line : reported)
        EXPECT_FALSE(line.contains(QLatin1StringView(".BZ.")) || line.contains(QLatin1StringView("nom.")))
            << line.toStdString();
}

} // namespace
