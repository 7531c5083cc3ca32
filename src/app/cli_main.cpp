#include "app/cli/Cli.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // The tool draws images without a display; fonts still come from the system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = Cli::Run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
