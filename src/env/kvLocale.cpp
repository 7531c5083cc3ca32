/*
 * Maps language identifiers to tags and three-letter abbreviations through one fixed table. The
 * current interface language lives in a file-level variable that starts as Polish. Every look-up
 * is a linear scan. An unknown identifier gives the Polish tag and an empty abbreviation. A tag is
 * matched exactly first and otherwise by its language part alone.
 */
#include "env/kvLocale.h"

#include <QLocale>

#include <array>

namespace kvLocale {

namespace {

struct TLanguageName {
    int id;
    const char* tag;
    const char* abbreviation;
};

// The main identifier of each language comes first among those of the same language.
constexpr std::array<TLanguageName, 41> kLanguages{{
    {1045, "pl-PL", "PLK"}, {1033, "en-US", "ENU"}, {2057, "en-GB", "ENG"}, {3081, "en-AU", "ENA"},
    {4105, "en-CA", "ENC"}, {1031, "de-DE", "DEU"}, {3079, "de-AT", "DEA"}, {2055, "de-CH", "DES"},
    {1029, "cs-CZ", "CSY"}, {1051, "sk-SK", "SKY"}, {1036, "fr-FR", "FRA"}, {2060, "fr-BE", "FRB"},
    {3084, "fr-CA", "FRC"}, {1049, "ru-RU", "RUS"}, {1058, "uk-UA", "UKR"}, {1059, "be-BY", "BEL"},
    {1040, "it-IT", "ITA"}, {3082, "es-ES", "ESN"}, {2070, "pt-PT", "PTG"}, {1046, "pt-BR", "PTB"},
    {1043, "nl-NL", "NLD"}, {1038, "hu-HU", "HUN"}, {1048, "ro-RO", "ROM"}, {1026, "bg-BG", "BGR"},
    {1050, "hr-HR", "HRV"}, {1060, "sl-SI", "SLV"}, {1071, "mk-MK", "MKI"}, {1030, "da-DK", "DAN"},
    {1053, "sv-SE", "SVE"}, {1044, "nb-NO", "NOR"}, {1035, "fi-FI", "FIN"}, {1032, "el-GR", "ELL"},
    {1055, "tr-TR", "TRK"}, {1063, "lt-LT", "LTH"}, {1062, "lv-LV", "LVI"}, {1061, "et-EE", "ETI"},
    {1041, "ja-JP", "JPN"}, {2052, "zh-CN", "CHS"}, {1028, "zh-TW", "CHT"}, {1042, "ko-KR", "KOR"},
    {1037, "he-IL", "HEB"},
}};

// Returns the first entry with this identifier, or null for an identifier not in the table.
const TLanguageName* Find(int aLanguage)
{
    for (const TLanguageName& language : kLanguages) {
        if (language.id == aLanguage)
            return &language;
    }
    return nullptr;
}

// Shared by CurrentLanguage and SetCurrentLanguage; it holds any value that is set, even one
// missing from the table.
int gCurrentLanguage = LangPolish;

} // namespace

int CurrentLanguage()
{
    return gCurrentLanguage;
}

void SetCurrentLanguage(int aLanguage)
{
    gCurrentLanguage = aLanguage;
}

QString LocaleNameOf(int aLanguage)
{
    const TLanguageName* language = Find(aLanguage);
    return QLatin1String(language ? language->tag : "pl-PL");
}

QString LanguageAbbreviation(int aLanguage)
{
    const TLanguageName* language = Find(aLanguage);
    return language ? QLatin1String(language->abbreviation) : QString();
}

int LanguageOfLocaleName(const QString& aTag)
{
    // Underscores become hyphens, so a Qt name such as "de_AT" compares equal to the table's
    // "de-AT".
    QString tag = aTag;
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString languagePart = tag.section(QLatin1Char('-'), 0, 0);
    // Keeps the first entry whose language part matches. Since each language's main identifier is
    // listed first, "de-LU" gives 1031 (de-DE). An exact match returns at once: "de_CH" gives
    // 2055.
    int sameLanguage = 0;
    for (const TLanguageName& language : kLanguages) {
        const QString known = QLatin1String(language.tag);
        if (known.compare(tag, Qt::CaseInsensitive) == 0)
            return language.id;
        if (sameLanguage == 0 && known.section(QLatin1Char('-'), 0, 0).compare(languagePart, Qt::CaseInsensitive) == 0)
            sameLanguage = language.id;
    }
    return sameLanguage;
}

int SystemDefaultLanguage()
{
    // QLocale's name has a form like "pl_PL", which LanguageOfLocaleName accepts; a language
    // outside the table gives 0.
    return LanguageOfLocaleName(QLocale::system().name());
}

} // namespace kvLocale
