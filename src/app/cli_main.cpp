#include "app/cli/Cli.h"
#include "document/SafeFileSave.h"
#include "document/ToolsHeader.h"

#include <QDir>
#include <QGuiApplication>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The tool draws images without a display; fonts still come from the system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session there is no runtime folder; a private one keeps stderr for our messages.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("vemra-runtime-%1").arg(getuid()));
        if (QDir().mkpath(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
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
