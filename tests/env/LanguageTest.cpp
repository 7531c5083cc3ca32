/*
 * Checks how the user-interface language is chosen and its translation module loaded. kvLocale
 * maps numeric language identifiers to tags and three-letter abbreviations. LoadLanguageModule
 * looks for a .qm file named after the program file and that abbreviation, or its two-letter form,
 * beside the program or in the installed share folder, and reports problems through the
 * TLanguageModuleHost callbacks rather than dialogs. ChooseUserInterfaceLanguage picks a language
 * from the system's identifier and the "Locale" setting, then loads its module. The fixture
 * records each question and warning, and TearDown returns to Polish so that no translator carries
 * over into the next test.
 */
#include "env/ReInit.h"
#include "env/kvLocale.h"
#include "env/kvRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReInit;

namespace {

// The source text is Polish, so it comes back unchanged while Polish is in use and as "Concerns:"
// once the English module is installed.
QString Translated()
{
    return QCoreApplication::translate("LanguageTest", "Dotyczy:");
}

TEST(LocaleTest, LanguageTagsAndAbbreviations)
{
    const struct {
        int language;
        const char* tag;
        const char* abbreviation;
    } cases[] = {
        {1045, "pl-PL", "PLK"}, {1033, "en-US", "ENU"}, {1051, "sk-SK", "SKY"}, {1029, "cs-CZ", "CSY"},
        {1031, "de-DE", "DEU"}, {1036, "fr-FR", "FRA"}, {1049, "ru-RU", "RUS"}, {2057, "en-GB", "ENG"},
        {4242, "pl-PL", ""},
    };
    // The unknown identifier 4242 falls back to the Polish tag but has no abbreviation, so no
    // module file can be named for it.
    for (const auto& c : cases) {
        EXPECT_EQ(kvLocale::LocaleNameOf(c.language), QString::fromLatin1(c.tag)) << c.language;
        EXPECT_EQ(kvLocale::LanguageAbbreviation(c.language), QString::fromLatin1(c.abbreviation)) << c.language;
    }
}

TEST(LocaleTest, IdentifierOfALocaleName)
{
    EXPECT_EQ(kvLocale::LanguageOfLocaleName(QStringLiteral("de_DE")), 1031);
    EXPECT_EQ(kvLocale::LanguageOfLocaleName(QStringLiteral("en-GB")), 2057);
    // A region with no entry of its own, de_LU, still maps to its language's identifier, 1031; "C"
    // gives 0.
    EXPECT_EQ(kvLocale::LanguageOfLocaleName(QStringLiteral("de_LU")), 1031);
    EXPECT_EQ(kvLocale::LanguageOfLocaleName(QStringLiteral("pl")), 1045);
    EXPECT_EQ(kvLocale::LanguageOfLocaleName(QStringLiteral("C")), 0);
}

// A program file with language modules beside it, in a scratch folder, and a host that
// records what the user would have been asked or told.
class LanguageModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FProgram = FFolder.filePath(QStringLiteral("vemra"));
        // The program file only has to exist. Its time, set to yesterday, is what a module's time
        // is compared with: a module older than the program is taken for the wrong version.
        Touch(FProgram, QDateTime::currentDateTime().addDays(-1));
        FHost.ProgramFile = FProgram;
        // FAnswer is true unless a test sets it to false to take the "no" path, which calls
        // Terminate.
        FHost.AskContinue = [this](const QString& aText) {
            FAsked.append(aText);
            return FAnswer;
        };
        FHost.ShowWarning = [this](const QString& aText) { FWarned.append(aText); };
        FHost.Terminate = [this] { ++FTerminated; };
    }
    void TearDown() override
    {
        // Loading Polish drops any translator a test installed; the callbacks stay empty because
        // no Polish module file is looked for.
        LoadLanguageModule(kvLocale::LangPolish, TLanguageModuleHost{FProgram, {}, {}, {}});
        kvLocale::SetCurrentLanguage(kvLocale::LangPolish);
    }

    static void Touch(const QString& aFile, const QDateTime& aTime)
    {
        QFile file(aFile);
        // ReadWrite creates a missing file, so Touch both makes a file and dates it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(aTime, QFileDevice::FileModificationTime));
    }
    // Places the English module under aName, written at aTime.
    void PlaceModule(const QString& aName, const QDateTime& aTime = QDateTime::currentDateTime())
    {
        const QString target = FFolder.filePath(aName);
        // QFile::copy fails when the target already exists, so each name can be placed only once
        // in a test.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVOR_TEST_LANGUAGE_MODULE), target));
        Touch(target, aTime);
    }

    QTemporaryDir FFolder;
    QString FProgram;
    TLanguageModuleHost FHost;
    bool FAnswer = true;
    QStringList FAsked;
    QStringList FWarned;
    int FTerminated = 0;
};

TEST_F(LanguageModuleTest, ModuleFileIsNamedAfterTheProgramAndTheAbbreviation)
{
    // The ".exe" ending is dropped and the abbreviation is used as given, so "EN" makes
    // Vemra.EN.qm; the case of the program name is kept.
    EXPECT_EQ(LanguageModuleFileName(QStringLiteral("/opt/kvor/vemra"), QStringLiteral("ENU")),
              QStringLiteral("/opt/kvor/vemra.ENU.qm"));
    EXPECT_EQ(LanguageModuleFileName(QStringLiteral("C:/kvor/Vemra.exe"), QStringLiteral("EN")),
              QStringLiteral("C:/kvor/Vemra.EN.qm"));
}

TEST_F(LanguageModuleTest, LoadedModuleTranslatesUntilTheBuiltInLanguageReturns)
{
    PlaceModule(QStringLiteral("vemra.ENU.qm"));
    EXPECT_TRUE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    EXPECT_EQ(Translated(), QStringLiteral("Concerns:"));
    EXPECT_TRUE(FAsked.isEmpty());
    EXPECT_TRUE(FWarned.isEmpty());

    // German has no module here, so the call returns false and the English translator is dropped,
    // leaving Polish.
    EXPECT_FALSE(LoadLanguageModule(1031, FHost));
    EXPECT_EQ(Translated(), QStringLiteral("Dotyczy:"));
}

TEST_F(LanguageModuleTest, TwoLetterModuleIsFoundWithoutAWarning)
{
    PlaceModule(QStringLiteral("vemra.EN.qm"));
    EXPECT_TRUE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    EXPECT_EQ(Translated(), QStringLiteral("Concerns:"));
    EXPECT_TRUE(FWarned.isEmpty());
    EXPECT_TRUE(FAsked.isEmpty());
}

TEST_F(LanguageModuleTest, OlderTwoLetterModuleAsksLikeTheThreeLetterOne)
{
    // Two days old against a program one day old, the two-letter file goes through the same
    // version check: one question and nothing loaded.
    PlaceModule(QStringLiteral("vemra.EN.qm"), QDateTime::currentDateTime().addDays(-2));
    EXPECT_FALSE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    EXPECT_EQ(FAsked.size(), 1);
    EXPECT_EQ(Translated(), QStringLiteral("Dotyczy:"));
}

TEST_F(LanguageModuleTest, MissingModuleWarnsAndKeepsPolish)
{
    // Without any file for 1031 the warning names its abbreviation, DEU, and nothing is asked.
    EXPECT_FALSE(LoadLanguageModule(1031, FHost));
    ASSERT_EQ(FWarned.size(), 1);
    EXPECT_EQ(FWarned[0], QStringLiteral("Unavailable resource files (DEU)\r\n - please reinstall application!"));
    EXPECT_EQ(Translated(), QStringLiteral("Dotyczy:"));
}

TEST_F(LanguageModuleTest, OlderModuleAsksAndYesGoesOnWithoutIt)
{
    PlaceModule(QStringLiteral("vemra.ENU.qm"), QDateTime::currentDateTime().addDays(-2));
    EXPECT_FALSE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    ASSERT_EQ(FAsked.size(), 1);
    // With the answer yes, the module stays unloaded but the program goes on, so Terminate is
    // never called.
    EXPECT_EQ(FAsked[0], QStringLiteral("Incorrect version of resource files (ENU)\r\n - please reinstall application, continue?"));
    EXPECT_EQ(FTerminated, 0);
    EXPECT_EQ(Translated(), QStringLiteral("Dotyczy:"));
}

TEST_F(LanguageModuleTest, OlderModuleAnsweredNoEndsTheProgram)
{
    PlaceModule(QStringLiteral("vemra.ENU.qm"), QDateTime::currentDateTime().addDays(-2));
    FAnswer = false;
    EXPECT_FALSE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    // With the answer no, Terminate is called once; the host counts it, so the test process keeps
    // running.
    EXPECT_EQ(FTerminated, 1);
}

TEST_F(LanguageModuleTest, UnreadableModuleFallsBackToTheTwoLetterName)
{
    QFile broken(FFolder.filePath(QStringLiteral("vemra.ENU.qm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation file");
    broken.close();
    // An ENU file that is not a translation file is not loaded; once an EN file is there, the same
    // call loads that one, though the broken ENU file is still present.
    EXPECT_FALSE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));

    PlaceModule(QStringLiteral("vemra.EN.qm"));
    EXPECT_TRUE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    EXPECT_EQ(Translated(), QStringLiteral("Concerns:"));
}

// The start-up choice: the system's language (Polish or English), overridden by "Locale".
class StartupLanguageTest : public LanguageModuleTest {
protected:
    void SetUp() override
    {
        LanguageModuleTest::SetUp();
        // Both stores point into the scratch folder, so no "Locale" from the machine's real
        // settings takes part.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, FFolder.filePath(QStringLiteral("machine")));
    }
    void SetLocale(const QVariant& aValue)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, kvRegistry::SettingsOrganization,
                        kvRegistry::SettingsApplication);
        // An invalid QVariant removes "Locale", leaving the choice to the system's language.
        if (aValue.isValid())
            store.setValue(QStringLiteral("Locale"), aValue);
        else
            store.remove(QStringLiteral("Locale"));
    }
};

TEST_F(StartupLanguageTest, SystemLanguageAndLocaleSettingChooseTheModule)
{
    // A German system reads English, with or without "Locale" 1031, and a "Locale" that is no
    // number is ignored, while "Locale" 1045 makes it Polish; the folder holds no ENU module, so
    // each English choice warns.
    const struct {
        int system;
        QVariant locale;
        int chosen;
        const char* warning; // the module asked for, which the folder does not hold
    } cases[] = {
        {1031, QVariant(), 1033, "ENU"},
        {1031, 1031, 1033, "ENU"},
        {1031, 1045, 1045, nullptr},
        {1045, QVariant(), 1045, nullptr},
        {1033, QVariant(), 1033, "ENU"},
        {1031, QStringLiteral("niemiecki"), 1033, "ENU"},
    };
    for (const auto& c : cases) {
        FWarned.clear();
        SetLocale(c.locale);
        // The chosen language becomes current even when its module is missing, as the warning
        // cases show.
        EXPECT_EQ(ChooseUserInterfaceLanguage(c.system, FHost), c.chosen) << c.system;
        EXPECT_EQ(kvLocale::CurrentLanguage(), c.chosen);
        const QStringList expected = c.warning ? QStringList{QStringLiteral("Unavailable resource files (%1)\r\n - please reinstall application!").arg(QLatin1String(c.warning))}
                                               : QStringList();
        EXPECT_EQ(FWarned, expected) << c.system;
    }
}

// Qt's own dialogs and buttons speak the language the program ended up in.
TEST_F(StartupLanguageTest, QtTextsFollowTheLanguageInUse)
{
    // Both contexts are Qt's own, so these lookups show whether Qt's texts switched along with the
    // program's.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    SetLocale(QVariant());
    ChooseUserInterfaceLanguage(kvLocale::LangPolish, FHost);
    EXPECT_EQ(lookIn(), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(yes(), QStringLiteral("&Tak"));

    PlaceModule(QStringLiteral("vemra.ENU.qm"));
    ChooseUserInterfaceLanguage(kvLocale::LangEnglishUS, FHost);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));

    // An English system without its module stays Polish, Qt's texts included.
    QFile::remove(FFolder.filePath(QStringLiteral("vemra.ENU.qm")));
    // With the ENU file gone, English still gets chosen but cannot be loaded, and Qt's texts go
    // back to Polish.
    ChooseUserInterfaceLanguage(kvLocale::LangEnglishUS, FHost);
    EXPECT_EQ(lookIn(), QStringLiteral("Szukaj w:"));
}

// Every language but Polish reads English; an identifier no system knows is no choice at all.
TEST_F(StartupLanguageTest, EveryLocaleButPolishReadsEnglishWithoutAWarning)
{
    PlaceModule(QStringLiteral("vemra.ENU.qm"));
    // A "Locale" the system knows overrides the system's language: 1045 on an English system gives
    // Polish. 4242, 0 and -1 are ignored, so the system decides: a Polish system stays Polish and
    // a German one reads English.
    const struct {
        int system;
        int locale;
        int chosen;
    } cases[] = {
        {1045, 2057, 1033}, {1045, 1031, 1033}, {1045, 1049, 1033}, {1045, 1033, 1033}, {1033, 1045, 1045},
        {1045, 4242, 1045}, {1031, 4242, 1033}, {1033, 0, 1033}, {1045, -1, 1045},
    };
    for (const auto& c : cases) {
        SetLocale(c.locale);
        EXPECT_EQ(ChooseUserInterfaceLanguage(c.system, FHost), c.chosen) << c.locale;
        EXPECT_EQ(kvLocale::CurrentLanguage(), c.chosen) << c.locale;
        EXPECT_EQ(Translated(), c.chosen == 1045 ? QStringLiteral("Dotyczy:") : QStringLiteral("Concerns:")) << c.locale;
    }
    // The ENU module is present and every choice other than Polish maps to it, so nothing warns.
    EXPECT_TRUE(FWarned.isEmpty()) << FWarned.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FAsked.isEmpty());
}

// An installed program finds its modules in the data folder beside its "bin" folder.
TEST_F(LanguageModuleTest, InstalledModuleIsFoundInTheSharedDataFolder)
{
    // The parent of the program's folder gets share/<program name>/, and the module name is then
    // built as if the program lived there.
    EXPECT_EQ(InstalledModuleProgramFile(QStringLiteral("/usr/local/bin/vemra")), QStringLiteral("/usr/local/share/vemra/vemra"));
    ASSERT_TRUE(QDir(FFolder.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(FFolder.path()).mkpath(QStringLiteral("share/vemra")));
    // The program sits in bin while its module sits only in share/vemra, so the load can succeed
    // only through that folder.
    FHost.ProgramFile = FFolder.filePath(QStringLiteral("bin/vemra"));
    Touch(FHost.ProgramFile, QDateTime::currentDateTime().addDays(-1));
    PlaceModule(QStringLiteral("share/vemra/vemra.ENU.qm"));
    EXPECT_TRUE(LoadLanguageModule(kvLocale::LangEnglishUS, FHost));
    EXPECT_EQ(Translated(), QStringLiteral("Concerns:"));
    EXPECT_TRUE(FWarned.isEmpty());
}

TEST_F(StartupLanguageTest, EnglishSystemLoadsTheEnglishModule)
{
    PlaceModule(QStringLiteral("vemra.ENU.qm"));
    EXPECT_EQ(ChooseUserInterfaceLanguage(1033, FHost), 1033);
    EXPECT_EQ(Translated(), QStringLiteral("Concerns:"));
}

} // namespace
