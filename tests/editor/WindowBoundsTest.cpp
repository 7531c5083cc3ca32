#include "ui/editor/WindowBounds.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowBoundsTest, StoredInDevicePixels)
{
    EXPECT_EQ(WindowBounds::Stored(QRect(100, 50, 843, 704), 1.0), QStringLiteral("100,50,843,704"));
    EXPECT_EQ(WindowBounds::Stored(QRect(100, 50, 843, 704), 1.5), QStringLiteral("150,75,1265,1056"));
}

TEST(WindowBoundsTest, RestoredForTheScaleAndWorkAreaOfTheScreen)
{
    const QRect current(10, 20, 843, 704);
    const QRect fullHd(0, 0, 1920, 1040);
    const struct {
        const char* stored;
        qreal ratio;
        QRect workArea;
        QRect restored;
    } cases[] = {
        {"100,50,1600,1000", 1.0, fullHd, QRect(100, 50, 1600, 1000)},
        // Saved at 100 %, shown at 150 %: the same device pixels, two thirds of the logical ones.
        {"100,50,1600,1000", 1.5, QRect(0, 0, 1280, 693), QRect(67, 33, 1067, 667)},
        // Never larger than the work area.
        {"0,0,2500,1500", 1.0, fullHd, QRect(0, 0, 1920, 1040)},
        // A part that is no number keeps the window's present value.
        {"100,x,1600,", 1.0, fullHd, QRect(100, 20, 1600, 704)},
    };
    for (const auto& c : cases) {
        const auto restored = WindowBounds::Restored(QString::fromLatin1(c.stored), current, c.ratio, c.workArea);
        ASSERT_TRUE(restored.has_value()) << c.stored;
        EXPECT_EQ(*restored, c.restored) << c.stored;
    }
    EXPECT_FALSE(WindowBounds::Restored(QStringLiteral("1,2,3"), current, 1.0, fullHd).has_value());
    EXPECT_FALSE(WindowBounds::Restored(QString(), current, 1.0, fullHd).has_value());
}

TEST(WindowBoundsTest, StoringAndRestoringAtOneScaleGivesTheWindowBack)
{
    const QRect window(-30, 40, 1000, 700);
    for (const qreal ratio : {1.0, 1.25, 2.0})
        EXPECT_EQ(WindowBounds::Restored(WindowBounds::Stored(window, ratio), QRect(), ratio, QRect(0, 0, 3000, 2000)),
                  window)
            << ratio;
}

} // namespace

// The first window: the kVOR400 plate (220 x 245 mm) with its terminal names 9 pixels high,
// where the work area has room for it.
TEST(WindowBoundsTest, FirstWindowFitsThePlateWithReadableNamesOrIsMaximised)
{
    const QSizeF plate(220.0, 245.0);
    const double scale = WindowBounds::TerminalNameMinPixels / WindowBounds::TerminalNameSize;
    const QSize chrome(20, 230);
    const struct {
        QSize available;
        QSize minimum;
        std::optional<QSize> expected;
    } cases[] = {
        {QSize(1920, 1040), QSize(900, 300), QSize(900, 1018)},
        {QSize(2560, 1400), QSize(600, 300), QSize(728, 1018)},
        {QSize(1366, 728), QSize(900, 300), std::nullopt},
        {QSize(1920, 1017), QSize(900, 300), std::nullopt},
        {QSize(800, 1200), QSize(900, 300), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto size = WindowBounds::FirstWindowSize(plate, scale, chrome, c.minimum, c.available);
        EXPECT_EQ(size, c.expected) << c.available.width() << 'x' << c.available.height();
        if (size) {
            // The plate view that is left shows the names at least 9 pixels high.
            const QSize view = *size - chrome;
            const double fit = std::min(view.width() / plate.width(), view.height() / plate.height());
            EXPECT_GE(fit * WindowBounds::TerminalNameSize, WindowBounds::TerminalNameMinPixels);
        }
    }
}
