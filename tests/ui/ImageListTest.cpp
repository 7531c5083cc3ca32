/*
 * Tests how image lists follow the screen resolution. TkvDM::TypingPPI rounds a dpi down to a
 * class of 96, 120, 144, 168 or 192, and TkvDM builds each box or icon list once per class.
 * TIconContainerList::FindOrCreate loads resources named by prefix, image number, "x" and class. A
 * smaller loaded image is centred on a transparent one, and a missing one is reported through the
 * constructor's callback and replaced by image 1. A missing image 1, or an image without alpha,
 * throws.
 */
#include "model/Errors.h"
#include "ui/ResourceImages.h"
#include "ui/kvDataModule.h"

#include <QTest>

namespace {

// A 32-pixel list at 96 ppi: 64 pixels at 192, where the fixtures supply a full-size image 1,
// a 48-pixel image 2 and no image 3.
TImageList TestSource()
{
    return TImageList(QStringLiteral("TestList"), 32, 32, 96);
}

} // namespace

class ImageListTest : public QObject {
    Q_OBJECT

private slots:
    void typingPPIGivesTheResolutionClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("expected");
        // Below 120 every dpi gives 96 and above 192 every dpi gives 192. In between, a dpi rounds
        // down to the nearest multiple of 24, so 143 gives 120 and 167 gives 144.
        const int cases[][2] = {{72, 96}, {96, 96}, {110, 96}, {119, 96}, {120, 120}, {125, 120}, {143, 120},
                                {144, 144}, {150, 144}, {167, 144}, {168, 168}, {191, 168}, {192, 192}, {200, 192},
                                {288, 192}};
        for (const auto& c : cases)
            QTest::addRow("%d", c[0]) << c[0] << c[1];
    }
    void typingPPIGivesTheResolutionClass()
    {
        QFETCH(int, dpi);
        QFETCH(int, expected);
        QCOMPARE(TkvDM::TypingPPI(dpi), expected);
    }

    void everyRealIconLoadsAtEveryResolution()
    {
        QStringList errors;
        TkvDM dm([&](const QString& aMessage) { errors << aMessage; });
        // Constructing the data module points the global kvDM at it.
        QCOMPARE(kvDM, &dm);
        QCOMPARE(dm.BoxImageList().Count(), int(BoxImageCount));
        QCOMPARE(dm.IconImageList().Count(), int(IconImageCount));
        for (int ppi : {120, 144, 168, 192}) {
            const TImageList& box = dm.GetBoxImageList(ppi);
            const TImageList& icons = dm.GetIconImageList(ppi);
            // Sizes scale by ppi / 96 with integer division: at 168 a 64-pixel box list is 112
            // wide and a 16-pixel icon list is 28 high.
            QCOMPARE(box.Width(), 64 * ppi / 96);
            QCOMPARE(icons.Height(), 16 * ppi / 96);
            QCOMPARE(box.Count(), int(BoxImageCount));
            QCOMPARE(icons.Count(), int(IconImageCount));
            QCOMPARE(box.Image(biWarning).size(), QSize(box.Width(), box.Height()));
            QVERIFY(box.Image(biError) != box.Image(biQuestion));
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void listsAreBuiltOncePerResolutionClass()
    {
        TkvDM dm([](const QString&) {});
        // At 96 ppi the design-time list itself answers.
        QCOMPARE(&dm.GetBoxImageList(96), &dm.BoxImageList());
        // 110 also falls in the 96 class, so it returns the design-time list rather than a scaled
        // copy.
        QCOMPARE(&dm.GetBoxImageList(110), &dm.BoxImageList());
        const TImageList& at125 = dm.GetBoxImageList(125);
        QCOMPARE(at125.Name(), QStringLiteral("BoxImageListx120"));
        QCOMPARE(at125.PPI(), 120);
        // The same address shows that the call for 125 cached the 120 list and this call did not
        // rebuild it.
        QCOMPARE(&dm.GetBoxImageList(120), &at125);
        QCOMPARE(dm.GetBoxImageList(150).Name(), QStringLiteral("BoxImageListx144"));
        QCOMPARE(dm.GetBoxImageList(200).Name(), QStringLiteral("BoxImageListx192"));
        QCOMPARE(dm.GetIconImageList(200).Name(), QStringLiteral("IconImageListx192"));
        // At 192 the box list is 128 pixels wide with a device pixel ratio of 2, so its pixmaps
        // measure 64 device-independent pixels.
        QCOMPARE(dm.GetBoxImageList(200).Pixmap(0).deviceIndependentSize(), QSizeF(64, 64));
    }

    void smallerImageIsCentredOnATransparentImage()
    {
        TIconContainerList lists([](const QString&) {});
        const TImageList& list = lists.FindOrCreate(TestSource(), QStringLiteral("TESTIMG"), 192, 2);
        QCOMPARE(list.Width(), 64);
        const QImage centred = list.Image(1);
        QCOMPARE(centred.size(), QSize(64, 64));
        // The 48-pixel image 2 sits (64 - 48) / 2 = 8 pixels in and covers columns 8 to 55, so
        // columns 7 and 56 stay transparent.
        QCOMPARE(centred.pixelColor(7, 32).alpha(), 0);
        QCOMPARE(centred.pixelColor(8, 8), QColor(0, 0, 255));
        QCOMPARE(centred.pixelColor(55, 55), QColor(0, 0, 255));
        QCOMPARE(centred.pixelColor(56, 32).alpha(), 0);
        QCOMPARE(list.Image(0).pixelColor(0, 0), QColor(255, 0, 0));
    }

    void missingImageIsReportedAndReplacedByImage1()
    {
        QStringList errors;
        TIconContainerList lists([&](const QString& aMessage) { errors << aMessage; });
        const TImageList& list = lists.FindOrCreate(TestSource(), QStringLiteral("TESTIMG"), 192, 4);
        QCOMPARE(list.Count(), 4);
        QCOMPARE(list.Image(1).pixelColor(32, 32), QColor(0, 0, 255));
        // Images 3 and 4 are absent, so both copy image 1. Each one yields an error, in list
        // order, that names the resource with its class suffix.
        QCOMPARE(list.Image(2), list.Image(0));
        QCOMPARE(list.Image(3), list.Image(0));
        QCOMPARE(errors, (QStringList{ResourceLoadErrorText(QStringLiteral("TESTIMG3x192")),
                                      ResourceLoadErrorText(QStringLiteral("TESTIMG4x192"))}));
        QCOMPARE(errors.first(), QString::fromUtf8("Błąd ładowania zasobu o nazwie TESTIMG3x192!\r\n"
                                                   "Wymagana interwencja producenta!"));
    }

    void resourceNamesIgnoreCase()
    {
        TIconContainerList lists([](const QString&) { QFAIL("no image should be missing"); });
        // 130 falls in the 120 class, so the list is named with x120 and the 32-pixel source
        // scales to 32 * 120 / 96 = 40.
        const TImageList& list = lists.FindOrCreate(TestSource(), QStringLiteral("testImg"), 130, 1);
        QCOMPARE(list.Name(), QStringLiteral("TestListx120"));
        QCOMPARE(list.Image(0).size(), QSize(40, 40));
    }

    void missingFirstImageLeavesAndBuildsNothing()
    {
        QStringList errors;
        TIconContainerList lists([&](const QString& aMessage) { errors << aMessage; });
        QVERIFY_THROWS_EXCEPTION(EkVORError, lists.FindOrCreate(TestSource(), QStringLiteral("NOSUCH"), 144, 2));
        // The failure is reported once and thrown, and no partly built list is kept.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(lists.Count(), 0);
    }

    void imageWithoutAlphaIsAProgrammingError()
    {
        TIconContainerList lists([](const QString&) {});
        try {
            lists.FindOrCreate(TestSource(), QStringLiteral("TESTRGB"), 192, 1);
            QFAIL("an image without alpha was accepted");
        } catch (const EAssertionFailed& error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Wrong bitmap format - must be 32 bits/pixel"));
        }
    }
};

QTEST_MAIN(ImageListTest)
#include "ImageListTest.moc"
