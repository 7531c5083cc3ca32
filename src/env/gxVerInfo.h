#pragma once

#include <QString>

// The running program's version, as the status bar shows it and document headers record it.
namespace gxVerInfo {

// The version string aKey of the running program ("BuildDate"); empty when it has none.
QString AppVersionString(const QString& aKey);

// The application title (the application's name) and the program's version numbers.
void AppVersionNumbers(int& aMajor, int& aMinor, int& aRevision, int& aBuild, QString& aTitle);

// The same as texts; the build is the "BuildDate" string when that is not empty.
void AppVersionStrings(QString& aTitle, QString& aMajor, QString& aMinor, QString& aBuild);

QString AppTitleText();
// Major and minor version joined by ".".
QString AppVersionText();
// The build number, or the build date when the program carries one.
QString AppBuildText();
// Major, minor and revision joined by "." ("1.0.0"): the version "--version" and "O programie" show.
QString AppReleaseText();

} // namespace gxVerInfo
