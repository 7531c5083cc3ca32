/*
 * Checks TGPanel's banded gradient maths and its painting. GradientBands cuts a colour pair into
 * equal bands over an extent, and ColorFromBGR unpacks integer colours. A panel splits its extent
 * by Percent into a Color_1 to Color_2 gradient followed by a Color_2 to Color_3 one. Offsets and
 * Reds reduce a band list to one column, so each test compares a whole sequence in one QCOMPARE.
 */
#include "ui/GPanel.h"

#include <QTest>

namespace {

QList<int> Offsets(const QList<TGradientBand>& aBands)
{
    QList<int> offsets;
    for (const TGradientBand& band : aBands)
        offsets << band.Offset;
    return offsets;
}

// Only red varies in the tests that use this, so the red channel alone tells the bands apart.
QList<int> Reds(const QList<TGradientBand>& aBands)
{
    QList<int> reds;
    for (const TGradientBand& band : aBands)
        reds << band.Color.red();
    return reds;
}

} // namespace

class GPanelTest : public QObject {
    Q_OBJECT

private slots:
    void bandsStepByTheLargestChannel()
    {
        // Step 10 over 25 pixels: bands of 3, eight whole bands and a 1-pixel rest.
        const QList<TGradientBand> bands = GradientBands(QColor(0, 0, 0), QColor(10, 0, 0), 25);
        QCOMPARE(Offsets(bands), (QList<int>{0, 3, 6, 9, 12, 15, 18, 21, 24}));
        QCOMPARE(bands.last().Size, 1);
        QCOMPARE(bands.first().Size, 3);
        // These reds fit 10 * i / 8 truncated, with i the band index and 8 the number of whole
        // bands. Band 4 gives 5, band 5 gives 6, and the rest band at index 8 reaches 10 exactly.
        QCOMPARE(Reds(bands), (QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 10}));
    }

    void fallingChannelsTruncateTowardsZero()
    {
        const QList<TGradientBand> bands = GradientBands(QColor(10, 0, 0), QColor(0, 0, 0), 25);
        // Falling steps truncate toward zero. The step of band 1 is -1.25, which becomes -1 and
        // gives 9, not 8.
        QCOMPARE(Reds(bands), (QList<int>{10, 9, 8, 7, 5, 4, 3, 2, 0}));
    }

    void steepGradientUsesOnePixelBands()
    {
        const QList<TGradientBand> bands = GradientBands(QColor(0, 0, 0), QColor(0, 0, 200), 50);
        QCOMPARE(bands.size(), 50);
        QCOMPARE(bands.at(49).Offset, 49);
        QCOMPARE(bands.at(49).Size, 1);
        // With 50 whole bands and no rest, the last band is 49 * 200 / 50 = 196, so the end colour
        // itself is never painted.
        QCOMPARE(bands.at(49).Color, QColor(0, 0, 196));
        QCOMPARE(bands.at(1).Color, QColor(0, 0, 4));
    }

    void equalColoursOrNoExtentPaintNothing()
    {
        QVERIFY(GradientBands(QColor(1, 2, 3), QColor(1, 2, 3), 100).isEmpty());
        QVERIFY(GradientBands(QColor(0, 0, 0), QColor(255, 255, 255), 0).isEmpty());
    }

    void colourValuesKeepRedInTheLowByte()
    {
        // 5179392 is 0x4F0800 and 16766421 is 0xFFD5D5: the low byte is red and the high byte
        // blue.
        QCOMPARE(ColorFromBGR(5179392), QColor(0x00, 0x08, 0x4F));
        QCOMPARE(ColorFromBGR(16766421), QColor(0xD5, 0xD5, 0xFF));
    }

    void percentSplitsTheExtentInTwoGradients()
    {
        TGPanel panel;
        panel.SetHorizontal(false);
        panel.SetColor_1(QColor(0x00, 0x08, 0x4F));
        panel.SetColor_2(QColor(0xFB, 0xFB, 0xFF));
        panel.SetColor_3(QColor(0xD5, 0xD5, 0xFF));
        panel.SetPercent(8);
        // 8 % of 50 is 4 one-pixel bands, then bands of 2 from offset 4 to the end.
        const QList<TGradientBand> bands = panel.Bands(QRect(0, 0, 300, 50));
        QCOMPARE(bands.size(), 4 + 23);
        QCOMPARE(bands.at(0).Color, QColor(0x00, 0x08, 0x4F));
        // Band 1 of the first 4-pixel gradient is a quarter of the way along: 0 + 251 / 4 = 62, 8
        // + 243 / 4 = 68, 79 + 176 / 4 = 123.
        QCOMPARE(bands.at(1).Color, QColor(62, 68, 123));
        QCOMPARE(bands.at(4).Offset, 4);
        QCOMPARE(bands.at(4).Color, QColor(0xFB, 0xFB, 0xFF));
        QCOMPARE(bands.last().Offset + bands.last().Size, 50);
    }

    void smallPercentStillGetsOnePixel()
    {
        TGPanel panel;
        panel.SetColor_1(Qt::black);
        panel.SetColor_2(Qt::white);
        panel.SetColor_3(Qt::red);
        panel.SetPercent(0);
        // SetPercent clamps into 1..100, so 0 reads back as 1 and 250 as 100.
        QCOMPARE(panel.Percent(), 1);
        panel.SetPercent(250);
        QCOMPARE(panel.Percent(), 100);
        panel.SetPercent(1);
        const QList<TGradientBand> bands = panel.Bands(QRect(0, 0, 40, 10));
        QCOMPARE(bands.first().Size, 1);
        QCOMPARE(bands.first().Color, QColor(Qt::black));
        QCOMPARE(bands.at(1).Offset, 1);
        QCOMPARE(bands.at(1).Color, QColor(Qt::white));
    }

    void paintsInsideTheBevelOnlyWhileActive()
    {
        TGPanel panel;
        panel.setFrameStyle(QFrame::Box | QFrame::Plain);
        panel.setLineWidth(3);
        QPalette palette(QColor(Qt::gray));
        palette.setColor(QPalette::WindowText, Qt::green);
        panel.setPalette(palette);
        panel.SetColor_1(QColor(0, 0, 0));
        panel.SetColor_2(QColor(0, 0, 255));
        panel.resize(100, 20);
        QImage image = panel.grab().toImage();
        // With the default orientation the gradient runs along x. The 3-pixel plain box frame
        // fills columns 0 to 2 in the WindowText green, so Color_1 starts at column 3.
        QCOMPARE(image.pixelColor(3, 10), QColor(0, 0, 0));
        QVERIFY(image.pixelColor(95, 10).blue() > 240);
        QCOMPARE(image.pixelColor(1, 10), QColor(Qt::green));
        panel.SetActive(false);
        image = panel.grab().toImage();
        // An inactive panel no longer paints Color_1 at the first inner column.
        QVERIFY(image.pixelColor(3, 10) != QColor(0, 0, 0));
    }
};

QTEST_MAIN(GPanelTest)
#include "GPanelTest.moc"
