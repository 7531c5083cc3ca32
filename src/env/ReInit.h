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

// Where an installed program's modules live, as a program file name whose module names
// LanguageModuleFileName gives: "share/vemra" beside the "bin" folder of the program
// ("/usr/bin/vemra" gives "/usr/share/vemra/vemra"). Modules beside the program come first.
QString InstalledModuleProgramFile(const QString& aProgramFile);

// Makes the module of aLanguage the source of every translated text (replacing a module loaded
// earlier); without one the built-in texts apply again. Qt's own translation of the language
// that is now in use comes with it. True when a module was loaded. Open widgets receive a
// language-change event and translate their texts again.
bool LoadLanguageModule(int aLanguage, const TLanguageModuleHost& aHost = {});

// The language of the user interface for a "Locale" value: Polish for 1045, English (US) for
// every other known language, and for an unknown value the system's language (Polish when
// aSystemLanguage is Polish, English otherwise).
int UserInterfaceLanguage(int aSetting, int aSystemLanguage);

// The start-up choice: the "Locale" setting (the system's language when there is none) through
// UserInterfaceLanguage; the result becomes the current language, and for English its module
// is loaded.
int ChooseUserInterfaceLanguage(int aSystemLanguage, const TLanguageModuleHost& aHost = {});

} // namespace ReInit
