#include "app/cli/Json.h"

namespace Json {

QString Str(const QString& aText)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : aText) {
        switch (c.unicode()) {
        case '"': result += QStringLiteral("\\\""); break;
        case '\\': result += QStringLiteral("\\\\"); break;
        case '\n': result += QStringLiteral("\\n"); break;
        case '\r': result += QStringLiteral("\\r"); break;
        case '\t': result += QStringLiteral("\\t"); break;
        case '\b': result += QStringLiteral("\\b"); break;
        case '\f': result += QStringLiteral("\\f"); break;
        default:
            // Every control character, C1 and DEL included: JSON allows those raw, but the
            // terminal output would show them escaped in its own way and break the object.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result + QLatin1Char('"');
}

QString Bool(bool aValue)
{
    return aValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString Int(int aValue)
{
    return QString::number(aValue);
}

QString Null()
{
    return QStringLiteral("null");
}

QString Array(const QStringList& aItems)
{
    return QLatin1Char('[') + aItems.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString StrArray(const QStringList& aTexts)
{
    QStringList items;
    for (const QString& text : aTexts)
        items.append(Str(text));
    return Array(items);
}

Object& Object::Add(const QString& aKey, const QString& aJson)
{
    FMembers.append({aKey, aJson});
    return *this;
}

QString Object::ToString() const
{
    QStringList members;
    for (const auto& [key, json] : FMembers)
        members.append(Str(key) + QStringLiteral(": ") + json);
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace Json
