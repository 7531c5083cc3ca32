#include "env/ReInit.h"

#include "env/kvLocale.h"
#include "env/kvRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace ReInit {

namespace {

// The module now in use; destroying it takes it out of the application.
std::unique_ptr<QTranslator> gModule;

void SetResourceModule(std::unique_ptr<QTranslator> aModule)
{
    gModule.reset();
    gModule = std::move(aModule);
    if (gModule)
        QCoreApplication::installTranslator(gModule.get());
}

// The module files that exist, beside the program first and then in the installed data folder:
// the three-letter name first, then the two-letter one.
QStringList ModuleFiles(const QString& aProgramFile, const QString& aAbbreviation)
{
    QStringList files;
    for (const QString& program : {aProgramFile, InstalledModuleProgramFile(aProgramFile)}) {
        for (const QString& name : {aAbbreviation, aAbbreviation.left(2)}) {
            const QString file = LanguageModuleFileName(program, name);
            if (QFileInfo::exists(file))
                files.append(file);
        }
    }
    return files;
}

// The first of the files that loads as a module; none when no file does.
std::unique_ptr<QTranslator> LoadFirst(const QStringList& aFiles)
{
    for (const QString& file : aFiles) {
        auto module = std::make_unique<QTranslator>();
        if (module->load(file))
            return module;
    }
    return nullptr;
}

// Decides whether the module file may be loaded, asking or warning the user as needed.
bool MayLoad(const QString& aProgramFile, const QString& aModuleFile, const QString& aAbbreviation,
             const TLanguageModuleHost& aHost)
{
    if (aModuleFile.isEmpty()) {
        if (aHost.ShowWarning)
            aHost.ShowWarning(QStringLiteral("Unavailable resource files (%1)\r\n - please reinstall application!")
                                  .arg(aAbbreviation));
        return false;
    }
    if (QFileInfo(aProgramFile).lastModified() <= QFileInfo(aModuleFile).lastModified())
        return true;
    const QString question =
        QStringLiteral("Incorrect version of resource files (%1)\r\n - please reinstall application, continue?")
            .arg(aAbbreviation);
    if (!aHost.AskContinue || aHost.AskContinue(question))
        return false;
    if (aHost.Terminate)
        aHost.Terminate();
    else
        std::exit(EXIT_FAILURE);
    return false;
}

// Qt's own texts (file dialogs, standard buttons, context menus) in the language in use.
std::unique_ptr<QTranslator> gQtTexts;

void LoadQtTranslations(int aLanguage)
{
    if (gQtTexts)
        QCoreApplication::removeTranslator(gQtTexts.get());
    gQtTexts = std::make_unique<QTranslator>();
    const QString language = kvLocale::LocaleNameOf(aLanguage).section(QLatin1Char('-'), 0, 0);
    if (gQtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(gQtTexts.get());
    else
        gQtTexts.reset();
}

} // namespace

QString InstalledModuleProgramFile(const QString& aProgramFile)
{
    const QFileInfo program(aProgramFile);
    return QDir::cleanPath(program.dir().filePath(QStringLiteral("../share/vemra/") + program.fileName()));
}

QString LanguageModuleFileName(const QString& aProgramFile, const QString& aAbbreviation)
{
    const QFileInfo program(aProgramFile);
    return program.dir().filePath(program.completeBaseName() + QLatin1Char('.') + aAbbreviation
                                  + QLatin1String(".qm"));
}

bool LoadLanguageModule(int aLanguage, const TLanguageModuleHost& aHost)
{
    const QString programFile =
        aHost.ProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : aHost.ProgramFile;
    const QString abbreviation = kvLocale::LanguageAbbreviation(aLanguage);
    std::unique_ptr<QTranslator> module;
    if (!abbreviation.isEmpty()) {
        const QStringList files = ModuleFiles(programFile, abbreviation);
        if (MayLoad(programFile, files.value(0), abbreviation, aHost))
            module = LoadFirst(files);
    }
    const bool loaded = module != nullptr;
    SetResourceModule(std::move(module));
    LoadQtTranslations(loaded ? aLanguage : kvLocale::LangPolish);
    return loaded;
}

int UserInterfaceLanguage(int aSetting, int aSystemLanguage)
{
    const int systemLanguage = aSystemLanguage == kvLocale::LangPolish ? kvLocale::LangPolish : kvLocale::LangEnglishUS;
    if (aSetting == kvLocale::LangPolish)
        return kvLocale::LangPolish;
    // English is the one language besides the built-in Polish: every other known language reads it.
    if (!kvLocale::LanguageAbbreviation(aSetting).isEmpty())
        return kvLocale::LangEnglishUS;
    return systemLanguage;
}

int ChooseUserInterfaceLanguage(int aSystemLanguage, const TLanguageModuleHost& aHost)
{
    const int setting = kvRegistry::ReadIntegerSetting(QStringLiteral("Locale"), aSystemLanguage);
    const int language = UserInterfaceLanguage(setting, aSystemLanguage);
    kvLocale::SetCurrentLanguage(language);
    if (language != kvLocale::LangPolish) {
        LoadLanguageModule(language, aHost);
    } else {
        SetResourceModule(nullptr);
        LoadQtTranslations(language);
    }
    return language;
}

} // namespace ReInit
