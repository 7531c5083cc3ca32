/*
 * Runs the command-line tool in-process, writing its output and errors into strings that are then
 * discarded.
 */
#include "FuzzSupport.h"

#include "app/cli/Cli.h"

namespace FuzzSupport {

int RunCli(const QStringList& aArgs)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return Cli::Run(aArgs, outStream, errStream);
}

} // namespace FuzzSupport
