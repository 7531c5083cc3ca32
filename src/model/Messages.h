#pragma once

#include <QString>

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

} // namespace Msg
