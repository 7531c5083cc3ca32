/*
 * Tests the version-resource helpers: file flags and operating-system values turned into Polish
 * texts, a version record read from an executable, and the application-level version and build
 * texts. The expected numbers and build date come from the KVOR_TEST_* macros, which the build
 * must define. The record tests rely on the test executable carrying a version record of its own.
 */
#include "env/VerInfoRes.h"
#include "env/gxVerInfo.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(VersionTest, FlagTextsInTheirOrderOnlyWhenSetAndValid)
{
    // All four flag bits are set at once, so every text is expected.
    const std::uint32_t all = VerFlagDebug | VerFlagPreRelease | VerFlagPrivateBuild | VerFlagSpecialBuild;
    // The texts come in a fixed order that differs from the order of the bits in the expression
    // above.
    EXPECT_EQ(FileFlagsTexts(all, all),
              (QStringList{QStringLiteral("Wersja przedpremierowa"), QStringLiteral("Wersja prywatna"),
                           QStringLiteral("Wersja specjalna"), QStringLiteral("Wersja testowa")}));
    // The first argument is the set flags and the second the valid mask. Only flags present in
    // both give a text, so Debug|SpecialBuild masked by Debug yields only the debug text.
    EXPECT_EQ(FileFlagsTexts(VerFlagDebug | VerFlagSpecialBuild, VerFlagDebug), QStringList{QStringLiteral("Wersja testowa")});
    // With no flag set, even a full mask yields an empty list.
    EXPECT_EQ(FileFlagsTexts(0, all), QStringList());
}

TEST(VersionTest, OperatingSystemTexts)
{
    // The last two cases show that an unlisted value and zero both fall back to the same text.
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {0x1, "Przeznaczony dla 16-bitowych Windows"},
        {0x10004, "Aplikacja DOSowa Win32 API"},
        {0x20002, "Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2"},
        {0x40004, "Przeznaczona dla Win32 API w Windows NT"},
        {0x50000, "Nieznana platforma systemowa"},
        {0, "Nieznana platforma systemowa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileOSText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(VersionTest, OnlyTheRunningProgramHasAVersionRecord)
{
    // Building a record for a file without version data must throw ENoVerInfoError. FAIL is
    // reached only if no exception is thrown.
    try {
        TVerInfoRes record(QStringLiteral("/bin/sh"));
        FAIL() << "a foreign file has no version record";
    } catch (const ENoVerInfoError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Niedostępna informacja o wersji"));
    }
    // The running test binary is expected to have a record.
    const TVerInfoRes record(QCoreApplication::applicationFilePath());
    // The -1 starting values would show if GetAppVersion left an output untouched.
    int major = -1, minor = -1, revision = -1, build = -1;
    EXPECT_TRUE(record.GetAppVersion(major, minor, revision, build));
    EXPECT_EQ(major, KVOR_TEST_VERSION_MAJOR);
    EXPECT_EQ(minor, KVOR_TEST_VERSION_MINOR);
    // FileVersion is expected to be the four numbers joined with dots.
    EXPECT_EQ(record.FileVersion(), QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(revision).arg(build));
    EXPECT_EQ(record.GetPreDefKeyString(TVerInfoType::viProductName), QStringLiteral("kVOR Tools Vemra"));
    EXPECT_EQ(record.GetUserDefKeyString(QStringLiteral("companyname")), QStringLiteral("Kolvex"));
    EXPECT_EQ(record.GetUserDefKeyString(QStringLiteral("BuildDate")), QStringLiteral(KVOR_TEST_BUILD_DATE));
    // An unknown user-defined key yields an empty string rather than an exception.
    EXPECT_TRUE(record.GetUserDefKeyString(QStringLiteral("NoSuchString")).isEmpty());
}

TEST(VersionTest, VersionAndBuildTexts)
{
    // The version text carries only major and minor.
    EXPECT_EQ(gxVerInfo::AppVersionText(), QStringLiteral("%1.%2").arg(KVOR_TEST_VERSION_MAJOR).arg(KVOR_TEST_VERSION_MINOR));
    int major = 0, minor = 0, revision = 0, build = 0;
    QString title;
    gxVerInfo::AppVersionNumbers(major, minor, revision, build, title);
    EXPECT_EQ(title, QCoreApplication::applicationName());
    const QString buildDate = QStringLiteral(KVOR_TEST_BUILD_DATE);
    // When the build-date macro is empty, the build text falls back to the build number.
    EXPECT_EQ(gxVerInfo::AppBuildText(), buildDate.isEmpty() ? QString::number(build) : buildDate);
}

} // namespace
