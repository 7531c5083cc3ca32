#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The command-line tool as its own process, as a user or a script runs it.
namespace CliProcess {

struct Result {
    int exit = -1;     // -1 when the process did not end normally (killed, crashed, over a limit)
    QString out;
    QString err;
    double cpuSeconds = 0.0; // processor time of the process (user and system)
};

// Runs vemra-cli with aArgs under limits: aCpuSeconds of processor time and (where the build
// has no sanitizer) aMemoryMB of address space. A run over a limit is killed.
Result Run(const QStringList& aArgs, int aCpuSeconds = 30, int aMemoryMB = 2048);
// The same for another program (one at a time: its processor time is what the children of the
// test took while it ran).
Result RunProgram(const QString& aProgram, const QStringList& aArgs, int aCpuSeconds = 30, int aMemoryMB = 2048);

QByteArray ReadFile(const QString& aFileName);
void WriteFile(const QString& aFileName, const QByteArray& aData);

} // namespace CliProcess
