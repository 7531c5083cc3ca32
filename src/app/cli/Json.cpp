#include "app/cli/Json.h"

namespace Json {

namespace {

// The escape of a character a JSON string may not hold as it is; empty for every other.
QString EscapeOf(char16_t aChar)
{
    switch (aChar) {
    case u'"': return QStringLiteral("\\\"");
    case u'\\': return QStringLiteral("\\\\");
    case u'\n': return QStringLiteral("\\n");
    case u'\r': return QStringLiteral("\\r");
    case u'\t': return QStringLiteral("\\t");
    case u'\b': return QStringLiteral("\\b");
    case u'\f': return QStringLiteral("\\f");
    default:
        // Every control character, C1 and DEL included: JSON allows those raw, but the
        // terminal output would show them escaped in its own way and break the object.
        if (aChar < 0x20 || (aChar >= 0x7F && aChar <= 0x9F))
            return QStringLiteral("\\u%1").arg(int(aChar), 4, 16, QLatin1Char('0'));
        return {};
    }
}

} // namespace

QString Str(const QString& aText)
{
    // Whole runs of plain characters are copied at once: the drawings' SVG texts are large.
    QString result;
    result.reserve(aText.size() + 2);
    result += QLatin1Char('"');
    const QStringView text(aText);
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString escape = EscapeOf(text.at(i).unicode());
        if (escape.isEmpty())
            continue;
        result += text.sliced(plainFrom, i - plainFrom);
        result += escape;
        plainFrom = i + 1;
    }
    result += text.sliced(plainFrom);
    result += QLatin1Char('"');
    return result;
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
    // Built in one piece: a member may hold a drawing's whole SVG.
    qsizetype size = 2;
    for (const auto& [key, json] : FMembers)
        size += key.size() + json.size() + 8;
    QString result;
    result.reserve(size);
    result += QLatin1Char('{');
    for (qsizetype i = 0; i < FMembers.size(); ++i) {
        if (i > 0)
            result += QStringLiteral(", ");
        result += Str(FMembers.at(i).first);
        result += QStringLiteral(": ");
        result += FMembers.at(i).second;
    }
    result += QLatin1Char('}');
    return result;
}

} // namespace Json
