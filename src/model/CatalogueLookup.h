#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

// Look-ups every family's module catalogue makes: a catalogue is a fixed array of entries whose
// `id` is the module ID as the drawing names it.
namespace CatalogueLookup {

// The IDs of aCatalogue's entries, in catalogue order.
template <typename Entry, std::size_t N>
QStringList IDsOf(const std::array<Entry, N>& aCatalogue)
{
    QStringList ids;
    for (const Entry& entry : aCatalogue)
        ids.append(QLatin1StringView(entry.id));
    return ids;
}

// The entry of aCatalogue for the module aID, or nullptr when the catalogue does not list it.
template <typename Entry, std::size_t N>
const Entry* EntryOf(const std::array<Entry, N>& aCatalogue, const QString& aID)
{
    for (const Entry& entry : aCatalogue)
        if (aID == QLatin1StringView(entry.id))
            return &entry;
    return nullptr;
}

// A module ID as a menu shows it: without its leading "module.".
inline QString BareModuleID(const QString& aID)
{
    const QLatin1StringView keyword("module.");
    return aID.startsWith(keyword) ? aID.mid(keyword.size()) : aID;
}

// A catalogue entry that is a module ID and its menu text; no text: the menu shows the bare ID.
struct PromptEntry {
    const char* id;
    const char* prompt;
};

// The menu text of the module aID, "{bare ID} - {prompt}", the prompt passed through aTranslate.
template <std::size_t N>
QString PromptOf(const std::array<PromptEntry, N>& aCatalogue, const QString& aID, QString (*aTranslate)(const char*))
{
    const QString bare = BareModuleID(aID);
    const PromptEntry* entry = EntryOf(aCatalogue, aID);
    return entry && entry->prompt ? bare + QStringLiteral(" - ") + aTranslate(entry->prompt) : bare;
}

} // namespace CatalogueLookup
