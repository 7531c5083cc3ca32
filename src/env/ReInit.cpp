#include "env/ReInit.h"

#include "env/kvLocale.h"
#include "env/kvRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

std::unique_ptr<QTranslator> LoadModuleFile(const QString& aProgramFile, const QString& aAbbreviation)
{
    auto module = std::make_unique<QTranslator>();
    if (module->load(LanguageModuleFileName(aProgramFile, aAbbreviation)))
        return module;
    if (module->load(LanguageModuleFileName(aProgramFile, aAbbreviation.left(2))))
        return module;
    return nullptr;
}

// Decides whether the module file may be loaded, asking or warning the user as needed.
bool MayLoad(const QString& aProgramFile, const QString& aModuleFile, const QString& aAbbreviation,
             const TLanguageModuleHost& aHost)
{
    const QFileInfo module(aModuleFile);
    if (!module.exists()) {
        if (aHost.ShowWarning)
            aHost.ShowWarning(QStringLiteral("Unavailable resource files (%1)\r\n - please reinstall application!")
                                  .arg(aAbbreviation));
        return false;
    }
    if (QFileInfo(aProgramFile).lastModified() <= module.lastModified())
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

} // namespace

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
    if (!abbreviation.isEmpty()
        && MayLoad(programFile, LanguageModuleFileName(programFile, abbreviation), abbreviation, aHost))
        module = LoadModuleFile(programFile, abbreviation);
    const bool loaded = module != nullptr;
    SetResourceModule(std::move(module));
    return loaded;
}

int ChooseUserInterfaceLanguage(int aSystemLanguage, const TLanguageModuleHost& aHost)
{
    const int systemLanguage = aSystemLanguage == kvLocale::LangPolish ? kvLocale::LangPolish : kvLocale::LangEnglishUS;
    const int language = kvRegistry::ReadIntegerSetting(QStringLiteral("Locale"), systemLanguage);
    kvLocale::SetCurrentLanguage(language);
    if (language != kvLocale::LangPolish)
        LoadLanguageModule(language, aHost);
    return language;
}

} // namespace ReInit
