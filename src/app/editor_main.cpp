// vemra: the editor.
#include "document/ToolsHeader.h"
#include "env/ReInit.h"
#include "env/gxVerInfo.h"
#include "env/kvLocale.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/kvApplication.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"

#include <QIcon>
#include <QMessageBox>
#include <QTextStream>

#include <optional>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditorOptions)
};

// "--help" and "--version" are answered on the terminal, without a window or a display; the
// exit code, or nothing when the window is to open.
std::optional<int> AnswerInformationOptions(int argc, char* argv[])
{
    // Both flags are gathered over every argument, so "--help --version" in either order prints
    // only the version, since version is tested first.
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        help = help || option == "--help" || option == "-h";
        version = version || option == "--version";
    }
    if (!help && !version)
        return std::nullopt;
    // Only a QCoreApplication is made for these answers, so they need no display. The language is
    // still chosen so that the help text comes out translated.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vemra"));
    ReInit::ChooseUserInterfaceLanguage(kvLocale::SystemDefaultLanguage());
    QTextStream out(stdout);
    if (version) {
        out << "vemra " << gxVerInfo::AppReleaseText() << '\n';
        return 0;
    }
    out << Texts::tr("Użycie: vemra [PLIK.xml]\n"
                     "Edytor rysunku płyty przyłączeniowej przekaźników kVOR.\n"
                     "\n"
                     "  -h, --help     pokazuje ten opis i kończy\n"
                     "  --version      pokazuje wersję programu i kończy\n"
                     "\n"
                     "Zobacz też: vemra-cli --help, man vemra\n");
    return 0;
}

// Adds the program icon at each listed size from the resources, so the platform can pick the
// nearest one.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/program/%1x%1/vemra.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    // Returns before TkvApplication is built, so the information options never open a window.
    if (const std::optional<int> answered = AnswerInformationOptions(argc, argv))
        return *answered;
    TkvApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kVOR Tools Vemra"));
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("vemra"));

    // Lets the language choice report through message boxes. AskContinue counts only an explicit
    // Yes as consent, because No is the default button.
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
    // Set again after the language is chosen so that the name is translated. The header values
    // take this translated name.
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
