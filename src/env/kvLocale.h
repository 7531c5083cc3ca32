#pragma once

#include <QString>

// Languages of the user interface are Windows language identifiers (1045 Polish, 1033 English
// of the United States, ...), the numbers the "Locale" setting holds on every platform.
namespace kvLocale {

constexpr int LangPolish = 1045;
constexpr int LangEnglishUS = 1033;

// The language chosen at start-up; Polish until one is chosen.
int CurrentLanguage();
void SetCurrentLanguage(int aLanguage);

// The language tag of an identifier ("pl-PL" for 1045, "en-GB" for 2057); "pl-PL" when the
// identifier is unknown.
QString LocaleNameOf(int aLanguage);

// The three-letter abbreviation of the language ("ENU" for 1033, "PLK" for 1045) that names
// its language module; empty when the identifier is unknown.
QString LanguageAbbreviation(int aLanguage);

// The identifier of a language tag ("de-DE" or "de_DE"); a tag of a known language but an
// unknown region gives that language's main identifier; 0 when the language is unknown.
int LanguageOfLocaleName(const QString& aTag);

// The identifier of the system's user-interface language; 0 when it is not known.
int SystemDefaultLanguage();

} // namespace kvLocale
