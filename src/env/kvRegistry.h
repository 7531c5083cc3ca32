#pragma once

#include <QString>

// The few settings an administrator or user can place outside the program: folder locations
// and the user-interface language. They live under one key (organisation "Kolvex", application
// "kVOR Tools") in the native settings store: the registry on Windows, INI files elsewhere. The
// user's store is asked first, then the machine's; nothing is ever written, and nothing is
// cached, so a changed value applies at the next read.
namespace kvRegistry {

inline const QString SettingsOrganization = QStringLiteral("Kolvex");
inline const QString SettingsApplication = QStringLiteral("kVOR Tools");

// The folder setting aName (compared without regard to case): the user's value, else the
// machine's, else DefaultPathOf(aName). A trailing separator is dropped except after a root.
// With aMachineOnly the user's value is skipped. Values that are not texts are ignored.
QString ReadPathSetting(const QString& aName, bool aMachineOnly = false);

// The integer setting aName: the user's value, else the machine's, else aDefault. A value
// that is not an integer is ignored and the next source applies.
int ReadIntegerSetting(const QString& aName, int aDefault, bool aMachineOnly = false);

// A text setting of the installation: the user's value, else the machine's, else aDefault.
QString ReadTextSetting(const QString& aName, const QString& aDefault);

// The built-in default of a folder setting: "ProgramDataPath" is "Kolvex/kVOR Tools" in the
// common application-data folder when that folder exists, otherwise the program's folder; the
// other known folders are sub-folders of the effective "ProgramDataPath"; unknown names are empty.
QString DefaultPathOf(const QString& aName);

} // namespace kvRegistry
