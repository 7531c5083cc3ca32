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
