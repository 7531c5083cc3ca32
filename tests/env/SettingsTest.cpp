/*
 * Checks kvRegistry's reading of settings. ReadPathSetting and ReadIntegerSetting take the user
 * store's value first, then the machine store's, then a default, and with true they return the
 * machine value even when the user store holds one. Names match without regard to case, values of
 * the wrong type count as absent, and paths lose a trailing separator. Folders without a value of
 * their own are derived from the effective ProgramDataPath. That path itself defaults to a common
 * data folder only when that folder exists, and otherwise to the program's folder.
 */
#include "env/kvRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvRegistry;

namespace {

// Both settings stores and the data folder live in a scratch folder for the whole suite; each
// test starts empty.
class SettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Kept on the heap as a static so the stores outlive single tests; it must exist before
        // any store is opened and is deleted in TearDownTestSuite.
        gFolder = new QTemporaryDir();
        // Each test process gets its own data folder, so parallel runs do not meet.
        qputenv("XDG_DATA_HOME", gFolder->filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, gFolder->filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, gFolder->filePath(QStringLiteral("machine")));
    }
    static void TearDownTestSuite()
    {
        delete gFolder;
        gFolder = nullptr;
    }
    void SetUp() override
    {
        // Each test starts with both stores empty and without the common folder, whose existence
        // changes the ProgramDataPath default.
        Store(QSettings::UserScope).clear();
        Store(QSettings::SystemScope).clear();
        QDir(CommonFolder()).removeRecursively();
    }
    void TearDown() override { QDir(CommonFolder()).removeRecursively(); }

    static QSettings Store(QSettings::Scope aScope)
    {
        return QSettings(QSettings::NativeFormat, aScope, SettingsOrganization, SettingsApplication);
    }
    static void Put(QSettings::Scope aScope, const QString& aName, const QVariant& aValue)
    {
        QSettings store(QSettings::NativeFormat, aScope, SettingsOrganization, SettingsApplication);
        store.setValue(aName, aValue);
        store.sync();
    }
    static QString CommonFolder()
    {
        // Lies under the generic data location, which follows the XDG_DATA_HOME set for the suite.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kolvex/kVOR Tools");
    }

    static QTemporaryDir* gFolder;
};

QTemporaryDir* SettingsTest::gFolder = nullptr;

TEST_F(SettingsTest, UserValueComesBeforeMachineValue)
{
    Put(QSettings::UserScope, QStringLiteral("ProgramDataPath"), QStringLiteral("/home/user/data"));
    Put(QSettings::SystemScope, QStringLiteral("ProgramDataPath"), QStringLiteral("/srv/data"));
    Put(QSettings::UserScope, QStringLiteral("Locale"), 1031);
    Put(QSettings::SystemScope, QStringLiteral("Locale"), 1029);

    EXPECT_EQ(ReadPathSetting(QStringLiteral("ProgramDataPath")), QStringLiteral("/home/user/data"));
    EXPECT_EQ(ReadPathSetting(QStringLiteral("ProgramDataPath"), true), QStringLiteral("/srv/data"));
    // The default 1045 is never reached here, because both stores hold a value.
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045), 1031);
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045, true), 1029);
}

TEST_F(SettingsTest, MachineValueAndDefaultsFillIn)
{
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045), 1045);
    Put(QSettings::SystemScope, QStringLiteral("Locale"), 1033);
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045), 1033);
}

TEST_F(SettingsTest, NamesAreComparedWithoutCase)
{
    // Names written in lower or upper case are found under their mixed-case names.
    Put(QSettings::UserScope, QStringLiteral("programdatapath"), QStringLiteral("/data"));
    Put(QSettings::UserScope, QStringLiteral("LOCALE"), 1049);
    EXPECT_EQ(ReadPathSetting(QStringLiteral("ProgramDataPath")), QStringLiteral("/data"));
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 0), 1049);
}

TEST_F(SettingsTest, TrailingSeparatorIsDroppedExceptAtARoot)
{
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"/data/kvor/", "/data/kvor"}, {"D:\\Data\\", "D:\\Data"}, {"C:\\", "C:\\"}, {"/", "/"}, {"/data", "/data"},
    };
    for (const auto& c : cases) {
        Put(QSettings::UserScope, QStringLiteral("BackupsPath"), QString::fromLatin1(c.stored));
        EXPECT_EQ(ReadPathSetting(QStringLiteral("BackupsPath")), QString::fromLatin1(c.read)) << c.stored;
    }
}

TEST_F(SettingsTest, FoldersFollowTheEffectiveProgramDataPath)
{
    Put(QSettings::UserScope, QStringLiteral("ProgramDataPath"), QStringLiteral("/data/kvor/"));
    Put(QSettings::UserScope, QStringLiteral("SettingsPath"), QStringLiteral("/etc/kvor"));
    // The trailing separator of "/data/kvor/" is dropped before each folder name is joined on;
    // SettingsPath keeps its own value, and an unknown name gives an empty path.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"LibraryPath", "/data/kvor/recordings"}, {"BackupsPath", "/data/kvor/backups"},
        {"AppDataPath", "/data/kvor/appdata"},     {"ExamplesPath", "/data/kvor/examples"},
        {"DocumentsPath", "/data/kvor/docs"},      {"SettingsPath", "/etc/kvor"},
        {"librarypath", "/data/kvor/recordings"},  {"NoSuchPath", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPathSetting(QString::fromLatin1(c.name)), QString::fromLatin1(c.path)) << c.name;
    // DefaultPathOf passes over the stored SettingsPath and gives the folder derived from
    // ProgramDataPath.
    EXPECT_EQ(DefaultPathOf(QStringLiteral("SettingsPath")), QStringLiteral("/data/kvor/settings"));
}

TEST_F(SettingsTest, ProgramDataPathDefaultsToTheCommonFolderOnlyWhenItExists)
{
    // Without the common folder, the default is the folder the test program runs from.
    EXPECT_EQ(DefaultPathOf(QStringLiteral("ProgramDataPath")), QCoreApplication::applicationDirPath());
    ASSERT_TRUE(QDir().mkpath(CommonFolder()));
    EXPECT_EQ(DefaultPathOf(QStringLiteral("ProgramDataPath")), CommonFolder());
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LibraryPath")), CommonFolder() + QStringLiteral("/recordings"));
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeAreIgnored)
{
    // A string that is not a number, or a list, in the user store is passed over, and the machine
    // value 1033 is read instead of the default.
    Put(QSettings::UserScope, QStringLiteral("Locale"), QStringLiteral("polski"));
    Put(QSettings::SystemScope, QStringLiteral("Locale"), 1033);
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045), 1033);

    Put(QSettings::UserScope, QStringLiteral("Locale"), QStringList{QStringLiteral("1031"), QStringLiteral("1029")});
    EXPECT_EQ(ReadIntegerSetting(QStringLiteral("Locale"), 1045), 1033);

    Put(QSettings::UserScope, QStringLiteral("ProgramDataPath"), QStringList{QStringLiteral("/a"), QStringLiteral("/b")});
    Put(QSettings::SystemScope, QStringLiteral("ProgramDataPath"), QStringLiteral("/srv/data"));
    // A list is no path either, so the machine's "/srv/data" is read.
    EXPECT_EQ(ReadPathSetting(QStringLiteral("ProgramDataPath")), QStringLiteral("/srv/data"));
}

} // namespace
