#pragma once

#include "app/cli/Cli.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The command-line tool run inside the test's own process, its output caught.
namespace CliInProcess {

struct Result {
    int exit = 0;
    QString out;
    QString err;

    QJsonObject Json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

inline Result RunCli(const QStringList& aArgs)
{
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exit = Cli::Run(aArgs, out, err);
    out.flush();
    err.flush();
    return result;
}

} // namespace CliInProcess
