/*
 * Reads settings from two Qt stores, the user's and the machine's, opening a new QSettings for
 * each read. Each public reader asks the user store, then the machine store, then a default. A
 * value matches by name without regard to case and must have the expected type, or the next source
 * applies. DefaultPathOf reads the effective "ProgramDataPath" through ReadPathSetting for
 * sub-folders. The two functions call each other, but the recursion ends because ProgramDataPath's
 * own default reads no setting.
 */
#include "env/kvRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace kvRegistry {

namespace {

// Folders placed inside the effective program-data folder, by setting name.
constexpr std::array<std::pair<const char*, const char*>, 6> kSubFolders{{
    {"LibraryPath", "recordings"},
    {"SettingsPath", "settings"},
    {"BackupsPath", "backups"},
    {"AppDataPath", "appdata"},
    {"ExamplesPath", "examples"},
    {"DocumentsPath", "docs"},
}};

// The registry types its values; an INI file holds only texts, so there a text that reads
// as an integer is an integer value.
#ifdef Q_OS_WIN
constexpr bool kTypedStore = true;
#else
// Off Windows, a text such as " 42 " is read by IntegerValue as 42; on Windows a text value never
// counts as an integer.
constexpr bool kTypedStore = false;
#endif

std::unique_ptr<QSettings> OpenStore(QSettings::Scope aScope)
{
    // A fresh store for every read, so an external change is seen on the next call.
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, aScope, SettingsOrganization,
                                             SettingsApplication);
    // The order of the two stores is ours to control, not the user store's fallback.
    store->setFallbacksEnabled(false);
    return store;
}

// The value of aName in one store, its name compared without regard to case.
std::optional<QVariant> StoredValue(QSettings::Scope aScope, const QString& aName)
{
    const std::unique_ptr<QSettings> store = OpenStore(aScope);
    // An unreadable or malformed store counts as having no value, so the next source applies.
    if (store->status() != QSettings::NoError)
        return std::nullopt;
    // Searches only top-level keys. If two names differ only in case, the first in childKeys'
    // order wins.
    const QStringList keys = store->childKeys();
    for (const QString& key : keys) {
        if (key.compare(aName, Qt::CaseInsensitive) == 0)
            return store->value(key);
    }
    return std::nullopt;
}

bool IsRoot(const QString& aPath)
{
    // A root keeps its separator: "/", "\", or three characters that begin with a letter and a
    // colon, such as "C:\".
    if (aPath == QLatin1String("/") || aPath == QLatin1String("\\"))
        return true;
    return aPath.size() == 3 && aPath.at(0).isLetter() && aPath.at(1) == QLatin1Char(':');
}

QString WithoutTrailingSeparator(const QString& aPath)
{
    if (aPath.isEmpty() || IsRoot(aPath))
        return aPath;
    const QChar last = aPath.back();
    // Removes only one separator: "/data//" becomes "/data/".
    if (last == QLatin1Char('/') || last == QLatin1Char('\\'))
        return aPath.chopped(1);
    return aPath;
}

std::optional<QString> TextValue(QSettings::Scope aScope, const QString& aName)
{
    const std::optional<QVariant> value = StoredValue(aScope, aName);
    // Only a value of string type counts; a value the store types as a number is skipped and the
    // next source applies.
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

std::optional<QString> PathValue(QSettings::Scope aScope, const QString& aName)
{
    const std::optional<QString> value = TextValue(aScope, aName);
    return value ? std::optional<QString>(WithoutTrailingSeparator(*value)) : std::nullopt;
}

std::optional<int> IntegerValue(QSettings::Scope aScope, const QString& aName)
{
    const std::optional<QVariant> value = StoredValue(aScope, aName);
    if (!value)
        return std::nullopt;
    // ok stays false for any type not handled below, so such a value is ignored and the next
    // source is asked.
    bool ok = false;
    int result = 0;
    switch (value->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        result = value->toInt(&ok);
        break;
    case QMetaType::QString:
        if (!kTypedStore)
            result = value->toString().trimmed().toInt(&ok, 10);
        break;
    default:
        break;
    }
    return ok ? std::optional<int>(result) : std::nullopt;
}

QString CommonDataFolder()
{
    // The writable shared data folder, with the organisation and application names appended as two
    // folder levels.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(SettingsOrganization + QLatin1Char('/') + SettingsApplication);
}

} // namespace

QString ReadPathSetting(const QString& aName, bool aMachineOnly)
{
    // With aMachineOnly the user store is never opened, so a user value cannot override the
    // machine's.
    if (!aMachineOnly) {
        if (std::optional<QString> user = PathValue(QSettings::UserScope, aName))
            return *user;
    }
    if (std::optional<QString> machine = PathValue(QSettings::SystemScope, aName))
        return *machine;
    return DefaultPathOf(aName);
}

QString ReadTextSetting(const QString& aName, const QString& aDefault)
{
    if (std::optional<QString> user = TextValue(QSettings::UserScope, aName))
        return *user;
    if (std::optional<QString> machine = TextValue(QSettings::SystemScope, aName))
        return *machine;
    return aDefault;
}

int ReadIntegerSetting(const QString& aName, int aDefault, bool aMachineOnly)
{
    if (!aMachineOnly) {
        if (std::optional<int> user = IntegerValue(QSettings::UserScope, aName))
            return *user;
    }
    if (std::optional<int> machine = IntegerValue(QSettings::SystemScope, aName))
        return *machine;
    return aDefault;
}

QString DefaultPathOf(const QString& aName)
{
    if (aName.compare(QLatin1String("ProgramDataPath"), Qt::CaseInsensitive) == 0) {
        const QString common = CommonDataFolder();
        // The common folder is used only when it already exists; otherwise the program's own
        // folder is the data root.
        return QDir(common).exists() ? common : QCoreApplication::applicationDirPath();
    }
    for (const auto& [name, folder] : kSubFolders) {
        if (aName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QDir(ReadPathSetting(QStringLiteral("ProgramDataPath"))).filePath(QLatin1String(folder));
    }
    // An unknown name gives an empty string, and ReadPathSetting passes that through when neither
    // store has a value.
    return QString();
}

} // namespace kvRegistry
