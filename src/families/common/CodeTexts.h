#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

// The tables that turn a code of the version code into the text a description prints. Each
// family keeps its own tables and texts (their translation context is the family's) and only
// the look-up is shared.
namespace CodeTexts {

// Translates a text of a family's table in that family's context.
using TTranslate = QString (*)(const char* aText);

// A code of the version code and the text it stands for.
struct CodeText {
    const char* code;
    const char* text;
};

// A single character of the version code and the text it stands for.
struct CharText {
    char code;
    const char* text;
};

inline bool Matches(const QString& aCode, const CodeText& aEntry)
{
    return aCode == QLatin1StringView(aEntry.code);
}

inline bool Matches(QChar aCode, const CharText& aEntry)
{
    return aCode == QLatin1Char(aEntry.code);
}

// Looks codes up in a family's tables and translates what it finds in the family's context:
// a family declares one, e.g. `constexpr CodeTexts::Lookup TextOfCode{Msg200::Tr};`.
struct Lookup {
    TTranslate translate;

    // The translated text aTable gives aCode; nothing for a code the table lacks.
    template <typename Code, typename Entry, std::size_t N>
    std::optional<QString> operator()(const std::array<Entry, N>& aTable, const Code& aCode) const
    {
        for (const Entry& entry : aTable)
            if (Matches(aCode, entry))
                return translate(entry.text);
        return std::nullopt;
    }
};

} // namespace CodeTexts
