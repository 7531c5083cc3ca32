// vemra: the editor.
#include "document/ToolsHeader.h"
#include "env/ReInit.h"
#include "env/kvLocale.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/kvApplication.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"

#include <QMessageBox>

int main(int argc, char* argv[])
{
    TkvApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kVOR Tools Vemra"));

    ReInit::TLanguageModuleHost host;
    host.ShowWarning = [](const QString& aText) {
        QMessageBox::warning(nullptr, QApplication::applicationName(), aText);
    };
    host.AskContinue = [](const QString& aText) {
        return QMessageBox::warning(nullptr, QApplication::applicationName(), aText, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No)
               == QMessageBox::Yes;
    };
    ReInit::ChooseUserInterfaceLanguage(kvLocale::SystemDefaultLanguage(), host);
    QApplication::setApplicationName(QCoreApplication::translate("TMainForm", "kVOR Tools Vemra - Generator wersji"));
    SetToolsHeaderValues(QApplication::applicationName());

    TkvDM dataModule;
    TMainForm mainForm;
    // "vemra FILE.xml" opens that drawing document; options are no file names.
    for (const QString& argument : app.arguments().mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            mainForm.SetStartFile(argument);
            break;
        }
    }
    mainForm.show();
    return app.exec();
}
