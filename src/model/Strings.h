#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An ordered list of texts, each carrying an integer object: the list type that menus,
// message lists and style lists are filled through.
class TStrings {
public:
    struct Item {
        QString text;
        int object = 0;
        bool operator==(const Item&) const = default;
    };

    void Clear() { FItems.clear(); }
    void Add(const QString& aText, int aObject = 0) { FItems.append({aText, aObject}); }
    void Delete(int aIndex) { FItems.removeAt(aIndex); }
    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const QString& Text(int aIndex) const { return FItems.at(aIndex).text; }
    int Object(int aIndex) const { return FItems.at(aIndex).object; }
    const QList<Item>& Items() const { return FItems; }

    QStringList Texts() const
    {
        QStringList result;
        for (const Item& item : FItems)
            result.append(item.text);
        return result;
    }

private:
    QList<Item> FItems;
};

// Blanks are the white space up to U+0020 that surrounds a typed text; a no-break space is
// part of the text, as the templates rely on.
inline bool IsBlankChar(QChar aChar)
{
    return aChar.unicode() <= 0x20;
}

inline QString TrimBlanks(const QString& aText)
{
    qsizetype first = 0;
    qsizetype last = aText.size();
    while (first < last && IsBlankChar(aText.at(first)))
        ++first;
    while (last > first && IsBlankChar(aText.at(last - 1)))
        --last;
    return aText.mid(first, last - first);
}

inline bool IsBlank(const QString& aText)
{
    return TrimBlanks(aText).isEmpty();
}

// Characters XML 1.0 forbids: control characters other than tab, line feed and carriage
// return, and U+FFFE, U+FFFF. Pasted texts bring them in; no file may carry them.
inline bool IsXmlForbidden(QChar aChar)
{
    const char16_t c = aChar.unicode();
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

inline QString WithoutXmlForbidden(const QString& aText)
{
    QString result;
    result.reserve(aText.size());
    for (const QChar c : aText)
        if (!IsXmlForbidden(c))
            result += c;
    return result;
}
