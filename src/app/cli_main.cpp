#include "app/cli/Cli.h"
#include "document/SafeFileSave.h"
#include "document/ToolsHeader.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    Cli::PrepareHeadless();
    // Read before the application takes the options it knows ("--style" among them) out of argv.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vemra-cli"));
    SetToolsHeaderValues(QCoreApplication::applicationName());
    // Interrupted, the tool leaves the file it was writing as it was, without a temporary beside it.
    RemoveTemporaryFilesOnSignals();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = Cli::Run(args, out, err);
    out.flush();
    err.flush();
    return code;
}
