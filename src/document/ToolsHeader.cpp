/*
 * Sets the shared header values that saved documents record, taking the application's name from
 * the caller, version and build from gxVerInfo, and the locale name of the language current at the
 * call.
 */
#include "document/ToolsHeader.h"

#include "document/OXmlToolsDoc.h"
#include "env/gxVerInfo.h"
#include "env/kvLocale.h"

void SetToolsHeaderValues(const QString& aApplicationName)
{
    ToolsAppName = aApplicationName;
    ToolsAppVersion = gxVerInfo::AppVersionText();
    ToolsAppBuild = gxVerInfo::AppBuildText();
    ToolsAppLanguage = kvLocale::LocaleNameOf(kvLocale::CurrentLanguage());
}
