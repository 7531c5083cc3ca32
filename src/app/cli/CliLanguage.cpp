#include "app/cli/CliLanguage.h"

#include "app/cli/Cli.h"
#include "document/ToolsHeader.h"
#include "env/ReInit.h"
#include "env/kvLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Cli {

namespace {

// The language code after "--lang"; empty when the option is absent.
QString TakeLanguageOption(QStringList& aArgs)
{
    const qsizetype at = aArgs.indexOf(QStringLiteral("--lang"));
    if (at < 0)
        return {};
    if (at + 1 >= aArgs.size())
        throw UsageError(Texts::tr("--lang przyjmuje pl lub en"));
    const QString language = aArgs.at(at + 1);
    aArgs.remove(at, 2);
    if (language != QLatin1StringView("pl") && language != QLatin1StringView("en"))
        throw UsageError(Texts::tr("--lang przyjmuje pl lub en, nie '%1'").arg(language));
    return language;
}

// The tool shares the editor's language modules: they are named after the editor's program file.
QString EditorProgramFile()
{
    const QFileInfo tool(QCoreApplication::applicationFilePath());
    const QString suffix = tool.suffix().isEmpty() ? QString() : QLatin1Char('.') + tool.suffix();
    return tool.dir().filePath(QStringLiteral("vemra") + suffix);
}

void UseLanguage(int aLanguage)
{
    kvLocale::SetCurrentLanguage(aLanguage);
    SetToolsHeaderValues(QCoreApplication::applicationName());
}

} // namespace

TRunLanguage::TRunLanguage(QStringList& aArgs)
{
    if (TakeLanguageOption(aArgs) != QLatin1StringView("en"))
        return;
    // A tool run by scripts asks nothing: a missing or outdated module is an input error.
    ReInit::TLanguageModuleHost host;
    host.ProgramFile = EditorProgramFile();
    host.ShowWarning = [](const QString& aText) { throw UsageError(PlainText(aText)); };
    host.AskContinue = [](const QString&) { return false; };
    host.Terminate = [] {
        throw UsageError(Texts::tr("moduł języka angielskiego jest starszy niż program"));
    };
    ReInit::LoadLanguageModule(kvLocale::LangEnglishUS, host);
    FEnglish = true;
    UseLanguage(kvLocale::LangEnglishUS);
}

TRunLanguage::~TRunLanguage()
{
    if (!FEnglish)
        return;
    ReInit::LoadLanguageModule(kvLocale::LangPolish);
    UseLanguage(kvLocale::LangPolish);
}

} // namespace Cli
