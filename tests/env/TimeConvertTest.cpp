/*
 * Checks FormatIso8601 against wall-clock readings in several local time zones. The fixture saves
 * TZ before each test and restores it afterwards, so zone changes made inside a test do not leak
 * into later tests. Each zone switch calls tzset() so the C runtime rereads TZ before the next
 * conversion.
 */
#include "env/gxTimeConvert.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>

using gxTimeConvert::FormatIso8601;

namespace {

// Runs a test in a given local time zone and restores the previous one afterwards.
class TimeZoneTest : public ::testing::Test {
protected:
    // qgetenv returns a null array when TZ is unset, which TearDown must tell apart from a TZ set
    // to an empty string.
    void SetUp() override { FSaved = qgetenv("TZ"); }
    void TearDown() override
    {
        // An absent variable is removed again rather than set to empty, because the C library
        // reads an empty TZ differently from a missing one.
        if (FSaved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", FSaved);
        // Without tzset() the C runtime keeps the zone it read earlier, and later local-time
        // conversions would ignore the restored TZ.
        tzset();
    }
    static void Zone(const char* aZone)
    {
        qputenv("TZ", aZone);
        tzset();
    }
    static QDateTime At(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond, int aMsec)
    {
        // Qt::LocalTime makes the reading depend on whatever zone TZ selects when FormatIso8601
        // runs.
        return QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute, aSecond, aMsec), Qt::LocalTime);
    }

    QByteArray FSaved;
};

TEST_F(TimeZoneTest, EveryPrecisionCodeInCentralEuropeanSummer)
{
    Zone("Europe/Warsaw");
    // In July, Warsaw is on summer time, so every expected offset below is +02:00.
    const QDateTime summer = At(2026, 7, 5, 9, 8, 7, 456);
    const struct {
        bool offset;
        int precision;
        const char* text;
    } cases[] = {
        {true, -4, "2026"},
        {true, -3, "2026-07"},
        {true, -2, "2026-07-05"},
        {true, -1, "2026-07-05T09:08+02:00"},
        {true, 0, "2026-07-05T09:08:07+02:00"},
        {true, 3, "2026-07-05T09:08:07.456+02:00"},
        {true, 1, "2026-07-05T09:08:07.5+02:00"},
        {true, 2, "2026-07-05T09:08:07.46+02:00"},
        {true, 6, "2026-07-05T09:08:07.456000+02:00"},
        {false, 0, "2026-07-05T09:08:07Z"},
        {false, 3, "2026-07-05T09:08:07.456Z"},
        {false, -2, "2026-07-05"},
        {false, -5, "2026-07-05T09:08:07.45600"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatIso8601(c.offset, c.precision, summer), QString::fromLatin1(c.text)) << c.precision;
}

TEST_F(TimeZoneTest, OffsetFollowsTheZoneAndTheSeason)
{
    Zone("Europe/Warsaw");
    // In January the Warsaw offset is +01:00. Five milliseconds at precision 3 are padded to .005.
    EXPECT_EQ(FormatIso8601(true, 3, At(2026, 1, 15, 12, 0, 0, 5)), QStringLiteral("2026-01-15T12:00:00.005+01:00"));
    Zone("America/New_York");
    EXPECT_EQ(FormatIso8601(true, 0, At(2026, 7, 5, 9, 8, 7, 0)), QStringLiteral("2026-07-05T09:08:07-04:00"));
    Zone("Asia/Kolkata");
    // The half-hour offset is printed in full, and precision -1 stops at minutes.
    EXPECT_EQ(FormatIso8601(true, -1, At(2026, 7, 5, 9, 8, 7, 0)), QStringLiteral("2026-07-05T09:08+05:30"));
    Zone("UTC");
    // With the zone set to UTC and offset requested, the test expects no suffix at all: neither
    // +00:00 nor Z.
    EXPECT_EQ(FormatIso8601(true, 0, At(2026, 7, 5, 9, 8, 7, 0)), QStringLiteral("2026-07-05T09:08:07"));
}

TEST_F(TimeZoneTest, SkippedHourHasNoOffset)
{
    Zone("Europe/Warsaw");
    // The value is built with Qt::UTC, not local time. The test expects it printed as read, with
    // no offset.
    const QDateTime skipped(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC); // a clock reading that Warsaw skips
    EXPECT_EQ(FormatIso8601(true, 0, skipped), QStringLiteral("2026-03-29T02:30:00"));
}

} // namespace
