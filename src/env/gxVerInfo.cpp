/*
 * Turns the running program's version record into the texts the interface shows. Each call builds
 * a fresh TVerInfoRes for the program file. When that throws ENoVerInfoError, strings come back
 * empty and numbers fall back to 1.0.0.0.
 */
#include "env/gxVerInfo.h"

#include "env/VerInfoRes.h"

#include <QCoreApplication>

namespace gxVerInfo {

namespace {

TVerInfoRes RunningProgram()
{
    return TVerInfoRes(QCoreApplication::applicationFilePath());
}

} // namespace

QString AppVersionString(const QString& aKey)
{
    try {
        return RunningProgram().GetUserDefKeyString(aKey);
    } catch (const ENoVerInfoError&) {
        return QString();
    }
}

void AppVersionNumbers(int& aMajor, int& aMinor, int& aRevision, int& aBuild, QString& aTitle)
{
    // Set before the record is tried, so the title is the application name in both branches.
    aTitle = QCoreApplication::applicationName();
    try {
        RunningProgram().GetAppVersion(aMajor, aMinor, aRevision, aBuild);
    } catch (const ENoVerInfoError&) {
        aMajor = 1;
        aMinor = 0;
        aRevision = 0;
        aBuild = 0;
    }
}

void AppVersionStrings(QString& aTitle, QString& aMajor, QString& aMinor, QString& aBuild)
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    int build = 0;
    // The revision is read but dropped; these strings carry only major, minor and build.
    AppVersionNumbers(major, minor, revision, build, aTitle);
    aMajor = QString::number(major);
    aMinor = QString::number(minor);
    const QString buildDate = AppVersionString(QStringLiteral("BuildDate"));
    // A non-empty build date wins over the build number, so AppBuildText shows the date when the
    // program carries one.
    aBuild = buildDate.isEmpty() ? QString::number(build) : buildDate;
}

QString AppTitleText()
{
    return QCoreApplication::applicationName();
}

QString AppVersionText()
{
    QString title, major, minor, build;
    AppVersionStrings(title, major, minor, build);
    return major + QLatin1Char('.') + minor;
}

QString AppBuildText()
{
    QString title, major, minor, build;
    AppVersionStrings(title, major, minor, build);
    return build;
}

// Unlike AppVersionText, this includes the revision and never uses the build date.
QString AppReleaseText()
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    int build = 0;
    QString title;
    AppVersionNumbers(major, minor, revision, build, title);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

} // namespace gxVerInfo
