#include "app/cli/Cli.h"
#include "app/server/HttpService.h"
#include "app/server/ServerOptions.h"
#include "app/server/Worker.h"
#include "app/server/WorkerPool.h"
#include "document/ToolsHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <thread>

#include <pthread.h>

namespace {

// The web page lives in the program's own folder: "web" beside it in the build, share/vemra/web
// when installed.
QString WebFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("web"), QStringLiteral("../share/vemra/web")})
        if (QFileInfo(program.filePath(candidate + QStringLiteral("/index.html"))).isFile())
            return QDir::cleanPath(program.filePath(candidate));
    return program.filePath(QStringLiteral("web"));
}

// A worker draws images without a display, as vemra-cli does.
int RunWorkerProcess(int argc, char* argv[], int aMemoryMB)
{
    Cli::PrepareHeadless();
    QGuiApplication app(argc, argv);
    // The language modules are the editor's, found beside the program under its name.
    QCoreApplication::setApplicationName(QStringLiteral("vemra-server"));
    SetToolsHeaderValues(QCoreApplication::applicationName());
    return RunServerWorker(aMemoryMB);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    TServerOptions options;
    try {
        options = ServerOptionsOf(args);
    } catch (const Cli::UsageError& error) {
        std::fprintf(stderr, "vemra-server: %s\n", qPrintable(error.Message()));
        return Cli::ExitUsage;
    }
    if (options.workerMemoryMB > 0)
        return RunWorkerProcess(argc, argv, options.workerMemoryMB);
    if (options.help) {
        std::fputs(qPrintable(ServerUsage()), stdout);
        return Cli::ExitOk;
    }

    // The stop signals are taken by the main thread alone; a broken connection is an error
    // code, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vemra-server"));
    TWorkerPool pool(QCoreApplication::applicationFilePath(), options.limits);
    THttpService service(options, WebFolder(), pool);
    const int port = service.Bind();
    if (port < 0) {
        std::fprintf(stderr, "vemra-server: cannot listen on %s:%d\n", qPrintable(options.host), options.port);
        return Cli::ExitUsage;
    }
    std::fprintf(stderr, "vemra-server: listening on http://%s:%d/ with %d workers\n", qPrintable(options.host), port,
                 options.limits.workers);
    std::fflush(stderr);
    bool served = true;
    std::thread serving([&] { served = service.Serve(); });
    int signal = 0;
    sigwait(&stop, &signal);
    std::fprintf(stderr, "vemra-server: stopping\n");
    service.Stop();
    serving.join();
    return served ? Cli::ExitOk : Cli::ExitUsage;
}
