#pragma once

#include <QString>
#include <QStringList>

// Messages shared by every family model. Each text exists here once and goes through the
// translation layer, so that a language module can replace it.
namespace Msg {

// The line break placed between a message and its "(jest ..., wymagany ...)" detail.
inline const QString LineBreak = QStringLiteral("\r\n");

QString VersionEmpty();
QString VersionTooLong();
QString WrongFamilyCode();   // %s line break, %s found, %s required
QString UnknownFamily();     // %s family name
QString InvalidSlotID();     // %s identifier
QString InvalidValueID();    // %s identifier
QString InvalidVersionCharID(); // %s identifier
QString UnknownStyleIO();    // %s description
QString AvailableValues();
QString InvalidInteger();    // %s text
QString WarningMark();       // %s message

} // namespace Msg

class TStrings;

// What a validation message says about a code. Every message of a validation is an error unless
// it is added as a warning: a warning leaves the code valid (it still describes and exports) but
// names something the user should look at, such as a value a fitted module still lacks. The kind
// travels as the object of the message's list entry.
namespace MsgKind {

inline constexpr int Error = 0;
inline constexpr int Warning = 1;

// Adds aText to aMessages (when given) as a warning.
void AddWarning(TStrings* aMessages, const QString& aText);
bool IsWarning(const TStrings& aMessages, int aIndex);
QStringList Errors(const TStrings& aMessages);
QStringList Warnings(const TStrings& aMessages);
bool HasWarnings(const TStrings& aMessages);
// Every message in its order as a user reads it: a warning carries the warning mark before it.
QStringList Marked(const TStrings& aMessages);

} // namespace MsgKind
