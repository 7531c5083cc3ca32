// Where a line of text ends, against measuring every beginning of it on its own.
#include "output/PdfPrefixWidths.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Characters that make widths hard to guess from the characters alone: pairs that kern (also
// with a blank), letters of other scripts and fonts, combining marks.
const QString Alphabet = QStringLiteral("AVTWLPYoaer.,- \u00A0ąęłŻ\u0301Ωж\u4E2D");

QString RandomText(QRandomGenerator& aRandom, qsizetype aLength)
{
    QString text;
    while (text.size() < aLength)
        text += Alphabet.at(aRandom.bounded(int(Alphabet.size())));
    return text;
}

TEST(PrefixWidths, TheLineEndsWhereMeasuringEveryBeginningOnItsOwnEndsIt)
{
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    writer.setResolution(300);
    QRandomGenerator random(30);
    for (const char* family : {"Arial", "Roboto", "Roboto Condensed"}) {
        for (const bool bold : {false, true}) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(42);
            font.setBold(bold);
            const QFontMetrics metrics(font, &writer);
            TTextWidths known;
            for (int round = 0; round < 25; ++round) {
                const QString text = RandomText(random, 20 + random.bounded(130));
                TPrefixWidths widths(text, font, &writer, known);
                const qsizetype from = random.bounded(int(text.size()));
                widths.MoveTo(from);
                const qsizetype rest = text.size() - from;
                const auto measured = [&](qsizetype aLength) { return metrics.horizontalAdvance(text.mid(from, aLength)); };
                const int room = random.bounded(-5, measured(rest) + 50);
                qsizetype expected = 0;
                while (expected <= rest && measured(expected) <= room)
                    ++expected;
                EXPECT_EQ(widths.FirstOverflow(room), expected) << family << " " << text.toStdString() << " from " << from << " room " << room;
                const qsizetype length = random.bounded(int(rest) + 1);
                EXPECT_EQ(widths.Width(length), measured(length));
            }
        }
    }
}

// One store of known widths serves every font and resolution: a text measured in one is
// measured again in another.
TEST(PrefixWidths, KnownWidthsAreKeptApartByFontAndResolution)
{
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QPdfWriter fine(&output);
    fine.setResolution(300);
    QBuffer otherOutput;
    otherOutput.open(QIODevice::WriteOnly);
    QPdfWriter coarse(&otherOutput);
    coarse.setResolution(72);
    const QString text = QStringLiteral("AV To WAŻNE");
    TTextWidths known;
    for (QPdfWriter* device : {&fine, &coarse}) {
        for (const bool bold : {false, true}) {
            // A size in points measures differently at each resolution, one in pixels alike.
            for (const bool inPoints : {true, false}) {
                for (const QFont::HintingPreference hinting : {QFont::PreferNoHinting, QFont::PreferFullHinting}) {
                    QFont font(QStringLiteral("Arial"));
                    if (inPoints)
                        font.setPointSize(10);
                    else
                        font.setPixelSize(42);
                    font.setBold(bold);
                    font.setHintingPreference(hinting);
                    TPrefixWidths widths(text, font, device, known);
                    EXPECT_EQ(widths.Width(text.size()), QFontMetrics(font, device).horizontalAdvance(text))
                        << device->resolution() << " dpi, bold " << bold << ", in points " << inPoints << ", hinting " << hinting;
                }
            }
        }
    }
}

} // namespace
