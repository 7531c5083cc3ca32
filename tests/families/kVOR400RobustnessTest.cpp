// Random codes and identifiers: the model answers or raises its own error, never anything else.
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Draws random texts from one Mersenne Twister seeded in the constructor, so a fixed seed repeats
// its sequence from run to run and a failing input can be reproduced.
class RandomText {
public:
    explicit RandomText(unsigned aSeed) : FEngine(aSeed) {}

    // Text of up to aMaxLength characters, biased toward what codes and identifiers are made of.
    QString Next(int aMaxLength)
    {
        // Built once on first use. Characters that appear more than once here are drawn more
        // often, and the NUL and non-ASCII characters give inputs outside plain ASCII.
        static const QString alphabet = QStringLiteral("kVOR400-XPSABCDEFGKRTUWZIYJLMNO0123456789.-- xvalue.module.text.state.")
                                        + QChar(0) + QStringLiteral("ąÿ\u2013");
        // The length is uniform over 0 to aMaxLength inclusive, so an empty text is possible;
        // Next(30) yields 0 to 30 characters.
        const int length = std::uniform_int_distribution<int>(0, aMaxLength)(FEngine);
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(alphabet.at(std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(FEngine)));
        return text;
    }

    // A mutation of a known-good text: characters replaced, dropped or inserted.
    QString Mutate(QString aText)
    {
        // One to four edits. The loop stops early once removals empty the text, because picking a
        // position in an empty text would need the range 0 to -1.
        const int edits = std::uniform_int_distribution<int>(1, 4)(FEngine);
        for (int i = 0; i < edits && !aText.isEmpty(); ++i) {
            const int at = std::uniform_int_distribution<int>(0, int(aText.size()) - 1)(FEngine);
            switch (std::uniform_int_distribution<int>(0, 2)(FEngine)) {
            // Next(1) is empty about half the time, and the appended dash ensures at(0) exists, so
            // the replacement is either one alphabet character or a dash.
            case 0: aText[at] = Next(1).append(QLatin1Char('-')).at(0); break;
            case 1: aText.remove(at, 1); break;
            // Inserts zero to two characters before position at. Since at is below the size,
            // nothing is ever appended after the last character.
            default: aText.insert(at, Next(2));
            }
        }
        return aText;
    }

private:
    std::mt19937 FEngine;
};

// Runs aCall; anything but the model's own error is a fault.
template <typename F>
void AnswersOrRaisesModelError(F aCall, const QString& aInput)
{
    // EkVORError is caught first and counts as an answer. Any other std::exception becomes a
    // non-fatal failure naming the input, so the caller's loop goes on.
    try {
        aCall();
    } catch (const EkVORError&) {
    } catch (const std::exception& error) {
        ADD_FAILURE() << "unexpected exception " << error.what() << " for " << aInput.toStdString();
    }
}

TEST(kVOR400Robustness, RandomCodesValidateReconstructAndLoadConsistently)
{
    RandomText random(20261216);
    const QStringList seeds{QStringLiteral("kVOR400-S-KXAT-YF-B1577-24-2122"), QStringLiteral("kVOR400-P-XXAB-XP-A13-024-110")};
    int valid = 0;
    for (int i = 0; i < 4000; ++i) {
        // Even iterations use "kVOR400-" plus up to 30 random characters. Odd ones mutate a seed,
        // and i % 4 / 2 alternates the seeds: i = 1 gives seed 0, i = 3 seed 1, i = 5 seed 0
        // again.
        const QString code = i % 2 ? random.Mutate(seeds.at(i % 4 / 2)) : QStringLiteral("kVOR400-") + random.Next(30);
        TStrings errors;
        // -1 is neither style value, so the assertion below fails if validation accepts a code
        // without setting the style.
        int style = -1;
        if (TkVOR400Modules::ValidateVersion(code, &errors, style)) {
            ++valid;
            ASSERT_TRUE(style == 0 || style == 1) << code.toStdString();
            TkVOR400Modules model{TkVOR400StyleVersion(style)};
            model.SetVersion(code);
            // Kept upper-cased after the family name.
            ASSERT_EQ(model.Version(), code.left(7) + code.mid(7, 24).toUpper()) << code.toStdString();
            for (int slot = 1; slot <= 7; ++slot)
                EXPECT_TRUE(model.ModuleID(slot).startsWith(QLatin1StringView("module."))) << code.toStdString();
        }
        // Messages are checked for every code, accepted or not: even when the input carries NUL,
        // it must not reach an error text.
        for (const QString& message : errors.Texts())
            EXPECT_FALSE(message.contains(QChar(0))) << code.toStdString();

        const QString repaired = TkVOR400Modules::ReconstructVersion(code);
        // Only a changed result is checked. It must keep the family prefix and have six dashes,
        // the shape of both seeds.
        if (repaired != code) {
            EXPECT_TRUE(repaired.startsWith(QLatin1StringView("kVOR400-"))) << code.toStdString();
            EXPECT_EQ(repaired.count(QLatin1Char('-')), 6) << code.toStdString();
        }
    }
    EXPECT_GT(valid, 100) << "the mutations should keep a fair share of codes valid";
}

TEST(kVOR400Robustness, RandomIdentifiersNeverEscapeTheModelsErrors)
{
    RandomText random(7);
    const QStringList prefixes{QStringLiteral("value.Usn."), QStringLiteral("value.Upn."), QStringLiteral("X2.module.CPU."),
                               QStringLiteral("X"), QStringLiteral("text.IO.A."), QStringLiteral("state.2xPWR.")};
    for (const TkVOR400StyleVersion style : {Layout400::sv2, Layout400::sv1}) {
        TkVOR400Modules model(style);
        const TGetNameIO host = [](TClassInputOutput, int, TActionInputOutput) { return QStringLiteral("a|b"); };
        for (int i = 0; i < 3000; ++i) {
            const QString id = prefixes.at(i % prefixes.size()) + random.Next(12);
            // Each call has its own wrapper, so a query that raises EkVORError does not skip the
            // queries after it.
            AnswersOrRaisesModelError([&] { model.VersionOf(id); }, id);
            AnswersOrRaisesModelError([&] { model.ValueOf(id); }, id);
            AnswersOrRaisesModelError([&] { model.SlotOf(id); }, id);
            AnswersOrRaisesModelError([&] {
                TStrings values;
                QString prompt;
                model.GetValuesOf(id, values, prompt);
                model.GetValuesHintOf(id, prompt);
            }, id);
            AnswersOrRaisesModelError([&] { model.DefaultTextOf(id, i % 9, QString()); }, id);
            AnswersOrRaisesModelError([&] {
                QString title, comment;
                model.GetTextDescription(id, title, comment, host, TActionInputOutput::acGetText);
                model.GetStateDescription(id, title, comment, host, TActionInputOutput::acGetText);
            }, id);
            bool enabled = false;
            // Called outside the wrapper, so any exception here fails the test, including the
            // model's own; the returned flag is not checked.
            model.CanSelectValue(id, random.Next(3), enabled);
        }
        // The code only changes through writes; reading never damages it beyond the supply pair rule.
        int style2 = 0;
        // After 3000 reads of every kind with each layout, the stored code must still validate;
        // style2 only receives the result.
        EXPECT_TRUE(TkVOR400Modules::ValidateVersion(model.Version(), nullptr, style2));
    }
}

} // namespace
