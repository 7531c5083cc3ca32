/*
 * Turns vemra-server's command-line words into TServerOptions and supplies its usage text. Each
 * option takes the word after it. Whole numbers go through Cli::WholeNumberArgument with their
 * bounds and the command's name for messages. An unknown word, or an option with no value after
 * it, is a usage error. Options that are not given keep the TServerOptions defaults.
 */
#include "app/server/ServerOptions.h"

#include "app/cli/Cli.h"

namespace {

const char* const Command = "vemra-server";

void ParseListen(const QString& aText, TServerOptions& aOptions)
{
    // Split at the last colon, so "[::1]:8080" gives host "::1" and port 8080 once the brackets
    // are removed. No colon, or an empty address as in ":8080", is refused.
    const qsizetype colon = aText.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        throw Cli::UsageError(QStringLiteral("--listen takes ADDRESS:PORT, such as 127.0.0.1:8080"));
    aOptions.host = aText.left(colon);
    if (aOptions.host.startsWith(QLatin1Char('[')) && aOptions.host.endsWith(QLatin1Char(']')))
        aOptions.host = aOptions.host.mid(1, aOptions.host.size() - 2);
    // Port 0 is allowed and has Bind pick a free port.
    aOptions.port = Cli::WholeNumberArgument(aText.mid(colon + 1), "--listen PORT", 0, 65535, Command);
}

} // namespace

TServerOptions ServerOptionsOf(const QStringList& aArgs)
{
    TServerOptions options;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        // Only sets the flag; parsing goes on, so a bad argument after "--help" still throws.
        if (arg == QLatin1StringView("--help") || arg == QLatin1StringView("-h"))
            options.help = true;
        else if (arg == QLatin1StringView("--listen") && hasValue)
            ParseListen(aArgs.at(++i), options);
        else if (arg == QLatin1StringView("--workers") && hasValue)
            options.limits.workers = Cli::WholeNumberArgument(aArgs.at(++i), "--workers", 1, 256, Command);
        else if (arg == QLatin1StringView("--queue") && hasValue)
            options.limits.queue = Cli::WholeNumberArgument(aArgs.at(++i), "--queue", 0, 10000, Command);
        else if (arg == QLatin1StringView("--timeout") && hasValue)
            options.limits.seconds = Cli::WholeNumberArgument(aArgs.at(++i), "--timeout", 1, 3600, Command);
        else if (arg == QLatin1StringView("--memory") && hasValue)
            options.limits.memoryMB = Cli::WholeNumberArgument(aArgs.at(++i), "--memory", 256, 1 << 20, Command);
        else if (arg == QLatin1StringView("--max-body") && hasValue)
            options.maxBodyBytes = qint64(Cli::WholeNumberArgument(aArgs.at(++i), "--max-body", 1, 1 << 20, Command)) * 1024;
        else if (arg == QLatin1StringView("--client-timeout") && hasValue)
            options.clientSeconds = Cli::WholeNumberArgument(aArgs.at(++i), "--client-timeout", 1, 3600, Command);
        else if (arg == QLatin1StringView("--worker") && hasValue)
            options.workerMemoryMB = Cli::WholeNumberArgument(aArgs.at(++i), "--worker", 1, 1 << 20, Command);
        else
            throw Cli::UsageError(QStringLiteral("unexpected argument '%1'; see vemra-server --help").arg(arg));
    }
    return options;
}

QString ServerUsage()
{
    return QStringLiteral(
        "vemra-server - the kVOR drawing tool as a web page and a JSON API\n\n"
        "Usage: vemra-server [--listen ADDRESS:PORT] [--workers N] [--queue N] [--timeout S]\n"
        "                    [--memory MB] [--max-body KB] [--client-timeout S]\n\n"
        "  --listen          where to listen (127.0.0.1:8080)\n"
        "  --workers         worker processes running the requests (2)\n"
        "  --queue           requests waiting for a worker at most; more are answered 503 (16)\n"
        "  --timeout         seconds a request may run (30)\n"
        "  --memory          megabytes of address space of a worker (1024)\n"
        "  --max-body        kilobytes of a request body at most (8192)\n"
        "  --client-timeout  seconds a silent client is kept (10)\n\n"
        "POST /api/v1/COMMAND with a JSON object (validate, reconstruct, values, hint, modules, edit,\n"
        "describe, export); GET /healthz; the web page at /.\n");
}
