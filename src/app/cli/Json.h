#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A small JSON writer that keeps the order in which members are added (slots are listed in
// slot order, not sorted by name).
namespace Json {

// A JSON string: quotes and backslashes escaped, every control character (U+0000 to U+001F,
// U+007F to U+009F) as \u00XX, so that the terminal output passes it on untouched.
QString Str(const QString& aText);
QString Bool(bool aValue);
QString Int(int aValue);
QString Null();
QString Array(const QStringList& aItems);
// An array of texts.
QString StrArray(const QStringList& aTexts);

class Object {
public:
    Object& Add(const QString& aKey, const QString& aJson);
    QString ToString() const;

private:
    QList<QPair<QString, QString>> FMembers;
};

} // namespace Json
