// A host with live device data on the kVOR300 plate: descriptions of texts and marks, names
// imported into the analog module, reported I/O texts, LED states and measured values.
#include "families/kVOR300/kVOR300Modules.h"
#include "model/Drawing.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// One question put to the host: the I/O class and its zero-based index. The defaulted == lets
// lists of calls be compared in EXPECT_EQ and searched with contains().
struct Call {
    TClassInputOutput ioClass;
    int index;
    bool operator==(const Call&) const = default;
};

// Answers "name(class,index)|comment" and records every question.
struct RecordingHost {
    // Holds every question in the order it was asked. Each case builds a fresh host, so the list
    // holds only that case's questions.
    QList<Call> calls;
    TGetNameIO names()
    {
        // The lambda captures this, so the host must outlive every use of the callback. Here each
        // host lives for the whole case or test that uses it.
        return [this](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
            calls.append({aClass, aIndex});
            // The class prints as its enum number, so ciInput, ciOutput and ciMeasure show as 0, 1
            // and 4 in the expectations. For ciMeasure index 6 the answer is "N4.6|C4.6", which
            // the model returns as title N4.6 and comment C4.6.
            return QStringLiteral("N%1.%2|C%1.%2").arg(int(aClass)).arg(aIndex);
        };
    }
};

class kVOR300Host : public ::testing::Test {
protected:
    // Sets the code and asserts that the model took it. A fatal failure here returns only from
    // this helper, so the calling test body still runs. Composing gets no offered list, no
    // numbering and no stored changes.
    void Compose(const char* aCode)
    {
        model.SetVersion(QString::fromLatin1(aCode));
        ASSERT_EQ(model.Version(), QString::fromLatin1(aCode));
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    }

    // An absent text yields "<missing>" instead of a null dereference, so a wrong id fails as a
    // readable mismatch.
    QString TextOf(const char* aID) const
    {
        const auto text = plate.findText(QString::fromLatin1(aID));
        return text ? text->text() : QStringLiteral("<missing>");
    }

    // The use element's reference names the LED symbol drawn for that id, such as LED_green or
    // LED_gray.
    QString LedOf(const char* aID) const
    {
        const auto use = plate.findUse(QString::fromLatin1(aID));
        return use ? use->reference() : QStringLiteral("<missing>");
    }

    TkVOR300Modules model;
    // The composed drawing that TextOf and LedOf search; symbol receives the second document that
    // Compose fills.
    SvgDocument plate;
    SvgDocument symbol;
};

// This test never composes a plate: each description is worked out from the element id and the
// host's answer alone.
TEST_F(kVOR300Host, DescriptionsOfTextsAndMarks)
{
    const struct {
        const char* id;
        bool state;
        const char* title;
        const char* comment;
        // The only question the model should ask, or none when the text is fixed or nothing can be
        // described.
        std::optional<Call> asked;
    } cases[] = {
        {"X1.text.IA.A.U1L1.5.5", false, "N4.4", "C4.4", Call{TClassInputOutput::ciMeasure, 4}},
        {"X1.nom.text.IA.D.UL12.7.7", false, "N4.6", "C4.6", Call{TClassInputOutput::ciMeasure, 6}},
        {"X2.text.IO.C.IN.9.9", false, "N0.8", "C0.8", Call{TClassInputOutput::ciInput, 8}},
        {"X2.state.IO.A.OU.11.11", true, "N1.10", "C1.10", Call{TClassInputOutput::ciOutput, 10}},
        {"X2.c.state.IO.C.IN.1.1", true, "N0.0", "C0.0", Call{TClassInputOutput::ciInput, 0}},
        {"X2.text.IO.C.BZ.1.1", false, "BZ", "Przekaźnik sygnalizacji sprawności kVOR", std::nullopt},
        {"X2.state.IO.C.BZ.1.1", true, "BZ", "Przekaźnik sygnalizacji sprawności kVOR", std::nullopt},
        // Nothing to describe: no index, a fixed text, an unknown signal.
        {"X2.text.IO.C.IN.1", false, "", "", std::nullopt},
        {"X2.text.IO.C.PWR.const", false, "", "", std::nullopt},
        {"X2.text.IO.C.XN.1.1", false, "", "", std::nullopt},
        {"X2.text.IO.C.IN.1.1", true, "", "", std::nullopt},
    };
    // The trailing number is one-based. "U1L1.5.5" asks for ciMeasure index 4 and "OU.11.11" for
    // ciOutput index 10. The mark id "X2.c.state..." is described the same way as the plain state
    // id.
    for (const auto& c : cases) {
        RecordingHost host;
        // Both outputs start as "stale", so the rows that expect empty strings prove that the
        // model clears them rather than leaving them alone.
        QString title = QStringLiteral("stale");
        QString comment = QStringLiteral("stale");
        const QString id = QString::fromLatin1(c.id);
        // State ids go through GetStateDescription with acViewIO, and text ids through
        // GetTextDescription with acGetText. The last row sends a text id down the state path and
        // gets empty strings and no question.
        if (c.state)
            model.GetStateDescription(id, title, comment, host.names(), TActionInputOutput::acViewIO);
        else
            model.GetTextDescription(id, title, comment, host.names(), TActionInputOutput::acGetText);
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.id;
        EXPECT_EQ(comment, QString::fromUtf8(c.comment)) << c.id;
        // The BZ rows expect no call at all: the relay's title and comment come from the model
        // without asking the host.
        EXPECT_EQ(host.calls, c.asked ? QList<Call>{*c.asked} : QList<Call>{}) << c.id;
    }
    QString title, comment;
    // With an empty callback, a describable id throws EAssertionFailed instead of answering blank.
    EXPECT_THROW(model.GetTextDescription(QStringLiteral("X2.text.IO.C.IN.1.1"), title, comment, {},
                                          TActionInputOutput::acGetText),
                 EAssertionFailed);
}

TEST_F(kVOR300Host, NamesOfTheAnalogModuleBecomeUserTexts)
{
    // The 'C' at position 8 selects I/O module C, which places analog module A with its eight
    // channels in slot 1.
    Compose("kVOR300-C51-220");
    RecordingHost host;
    model.ChangeStyleIO(QString(), plate, host.names());
    // I1L1.1.1 is ciMeasure index 0, so its text becomes the name part "N4.0". The nominal text of
    // 3Uo.8.8 is asked as class 5.
    EXPECT_EQ(TextOf("X1.text.IA.A.I1L1.1.1"), QStringLiteral("N4.0"));
    EXPECT_EQ(TextOf("X1.text.IA.A.3Uo.8.8"), QStringLiteral("N4.7"));
    EXPECT_EQ(TextOf("X1.nom.text.IA.A.3Uo.8.8"), QStringLiteral("N5.7"));
    // Slot 2 is not renamed.
    EXPECT_EQ(TextOf("X2.text.IO.C.IN.1.1"), QStringLiteral("We1"));
    // Channel names count as changes of the user; nominal values do not.
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);
    // Eight changes, one per renamed channel. The nominal texts renamed to "N5.x" are not counted,
    // as the loop below confirms.
    EXPECT_EQ(changes.Count(), 8);
    EXPECT_TRUE(changes.Texts().contains(QStringLiteral("X1.text.IA.A.I1L2.2.2=N4.1")));
    for (const QString& change : changes.Texts())
        EXPECT_TRUE(change.startsWith(QStringLiteral("X1.text."))) << change.toStdString();
}

TEST_F(kVOR300Host, EmptyOrEqualNamesLeaveTextsUntouched)
{
    Compose("kVOR300-D51-220");
    // Only channel 6 (UL12.7.7) gets an answer, and it equals the template's own text. Every other
    // channel gets an empty string.
    model.ChangeStyleIO(QString(), plate, [](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
        if (aClass == TClassInputOutput::ciMeasure && aIndex == 6)
            return QStringLiteral("UL12|the template's own name");
        return QString();
    });
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);
    // Neither an empty name nor one equal to the template text is recorded as a change.
    EXPECT_TRUE(changes.IsEmpty());
    EXPECT_EQ(TextOf("X1.text.IA.D.UL12.7.7"), QStringLiteral("UL12"));
    EXPECT_EQ(TextOf("X1.nom.text.IA.D.UL12.7.7"), QString(QChar(0x00A0)));
    // An empty callback is accepted and leaves the default channel names in place.
    model.ChangeStyleIO(QString(), plate, {});
    EXPECT_EQ(TextOf("X1.text.IA.D.I1L1.1.1"), QStringLiteral("I1L1"));
}

TEST_F(kVOR300Host, NamedIOTextsAreReported)
{
    Compose("kVOR300-A14-024");
    // The spaces around "Trip" are trimmed before the text is reported.
    TkVORModules::SVGSetText(plate, QStringLiteral("X2.text.IO.A.OU.3.3"), QStringLiteral("  Trip  "));
    QStringList reported;
    model.SVGCheckCompatibility(plate, [&](TClassInputOutput aClass, int aIndex, const QString& aID, const QString& aText) {
        reported.append(QStringLiteral("%1:%2:%3=%4").arg(int(aClass)).arg(aIndex).arg(aID, aText));
        return true;
    });
    // 8 measuring channels, 4 inputs and 11 outputs; no BZ, no supply, no nominal values.
    EXPECT_EQ(reported.size(), 8 + 4 + 11);
    // Indexes are zero-based: I1L1.1.1 is 0, IN.4.4 is 3 and OU.3.3 is 2.
    EXPECT_TRUE(reported.contains(QStringLiteral("4:0:X1.text.IA.A.I1L1.1.1=I1L1")));
    EXPECT_TRUE(reported.contains(QStringLiteral("0:3:X2.text.IO.A.IN.4.4=We4")));
    EXPECT_TRUE(reported.contains(QStringLiteral("1:2:X2.text.IO.A.OU.3.3=Trip")));
    for (const QString& entry : reported)
        EXPECT_FALSE(entry.contains(QLatin1StringView("BZ")) || entry.contains(QLatin1StringView("nom."))) << entry.toStdString();
}

TEST_F(kVOR300Host, StatesLightTheLedsOfTheIOModule)
{
    Compose("kVOR300-C51-220");
    QList<Call> asked;
    // Answers true for odd indexes only.
    model.SVGRenderState(plate, [&](TClassInputOutput aClass, int aIndex) {
        asked.append({aClass, aIndex});
        return aIndex % 2 == 1;
    });
    // IN.2.2 is index 1, which is odd, so it is lit green; IN.3.3 is index 2 and stays gray. A lit
    // output (OU.4.4, index 3) shows red. BZ is asked as ciStatus 1 and shows green.
    EXPECT_EQ(LedOf("X2.state.IO.C.IN.2.2"), QStringLiteral("LED_green"));
    EXPECT_EQ(LedOf("X2.state.IO.C.IN.3.3"), QStringLiteral("LED_gray"));
    EXPECT_EQ(LedOf("X2.state.IO.C.OU.4.4"), QStringLiteral("LED_red"));
    EXPECT_EQ(LedOf("X2.state.IO.C.OU.5.5"), QStringLiteral("LED_gray"));
    EXPECT_EQ(LedOf("X2.state.IO.C.BZ.1.1"), QStringLiteral("LED_green"));
    // Module C has 9 inputs and 11 outputs, plus one status question for BZ: 21 questions in all.
    EXPECT_EQ(asked.size(), 9 + 11 + 1);
    EXPECT_TRUE(asked.contains(Call{TClassInputOutput::ciStatus, 1}));
    EXPECT_TRUE(asked.contains(Call{TClassInputOutput::ciOutput, 10}));

    // A second render with every state false turns the lit LEDs back to gray, so each render sets
    // every LED, not only the lit ones.
    model.SVGRenderState(plate, [](TClassInputOutput, int) { return false; });
    EXPECT_EQ(LedOf("X2.state.IO.C.IN.2.2"), QStringLiteral("LED_gray"));
    EXPECT_EQ(LedOf("X2.state.IO.C.BZ.1.1"), QStringLiteral("LED_gray"));
}

TEST_F(kVOR300Host, MeasuredValuesFillTheAnalogModule)
{
    Compose("kVOR300-D51-220");
    // Every question concerns ciMeasure; index 3 gets an empty answer.
    model.SVGRenderMeterValue(plate, [](TClassInputOutput aClass, int aIndex, TActionInputOutput) {
        EXPECT_EQ(aClass, TClassInputOutput::ciMeasure);
        return aIndex == 3 ? QString() : QStringLiteral("%1 A").arg(aIndex);
    });
    // The index is zero-based, so I1L1.1.1 shows "0 A" and 3Uo.8.8 shows "7 A".
    EXPECT_EQ(TextOf("X1.state.IA.D.I1L1.1.1"), QStringLiteral("0 A"));
    EXPECT_EQ(TextOf("X1.state.IA.D.3Uo.8.8"), QStringLiteral("7 A"));
    // An empty answer keeps the blank value.
    EXPECT_EQ(TextOf("X1.state.IA.D.I2L1.4.4"), QString(QChar(0x00A0)));
}

} // namespace
