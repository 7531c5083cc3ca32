#pragma once

#include <QString>

#include <functional>

// Switching the user interface to a language module: a Qt translation file beside the program,
// named after the program with the language's three-letter abbreviation ("vemra.ENU.qm") or its
// first two letters ("vemra.EN.qm"). Polish is built in and needs no module. Qt's own texts
// (file dialogs, standard buttons) follow the language in use.
namespace ReInit {

// What loading a module needs from the program around it.
struct TLanguageModuleHost {
    // The program file the module belongs to; empty means the running program.
    QString ProgramFile;
    // The module is older than the program: asks whether to go on without it (true = yes).
    // Unassigned: goes on without it.
    std::function<bool(const QString& aText)> AskContinue;
    // The module is missing: tells the user. Unassigned: nothing is shown.
    std::function<void(const QString& aText)> ShowWarning;
    // The user would not go on: ends the program. Unassigned: the process exits at once.
    std::function<void()> Terminate;
};

// The module file of aProgramFile for a language abbreviation ("ENU" or "EN").
QString LanguageModuleFileName(const QString& aProgramFile, const QString& aAbbreviation);

// Makes the module of aLanguage the source of every translated text (replacing a module loaded
// earlier); without one the built-in texts apply again. Qt's own translation of the language
// that is now in use comes with it. True when a module was loaded. Open widgets receive a
// language-change event and translate their texts again.
bool LoadLanguageModule(int aLanguage, const TLanguageModuleHost& aHost = {});

// The start-up choice: aSystemLanguage when it is Polish or English (US), otherwise English
// (US), overridden by the "Locale" setting; the result becomes the current language, and for
// any language but Polish its module is loaded.
int ChooseUserInterfaceLanguage(int aSystemLanguage, const TLanguageModuleHost& aHost = {});

} // namespace ReInit
