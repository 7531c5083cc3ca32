/*
 * Starts a program as a child with processor-time and address-space limits, waits for it, and
 * collects its exit code, both output streams and the processor time it used. That time is the
 * growth of this process's total for ended children across the run, so runs must not overlap. The
 * file helpers return empty data, or write nothing, when the file cannot be opened.
 */
#include "CliTestSupport.h"

#include <QFile>
#include <QProcess>

#include <sys/resource.h>

namespace CliProcess {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true; // the sanitizer's shadow memory needs terabytes of address space
#else
constexpr bool kSanitized = false;
#endif

void Limit(int aResource, rlim_t aValue)
{
    // Soft and hard limits are equal, so the child cannot raise them again.
    const rlimit limit{aValue, aValue};
    setrlimit(aResource, &limit);
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    // RUSAGE_CHILDREN counts only children that have ended and been waited for.
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& aTime) { return double(aTime.tv_sec) + double(aTime.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

Result Run(const QStringList& aArgs, int aCpuSeconds, int aMemoryMB)
{
    return RunProgram(QStringLiteral(KVOR_CLI), aArgs, aCpuSeconds, aMemoryMB);
}

Result RunProgram(const QString& aProgram, const QStringList& aArgs, int aCpuSeconds, int aMemoryMB)
{
    const double cpuBefore = ChildrenCpuSeconds();
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limits bind only the program
    // started.
    process.setChildProcessModifier([aCpuSeconds, aMemoryMB] {
        Limit(RLIMIT_CPU, rlim_t(aCpuSeconds));
        // The product is formed in rlim_t, since 2048 MB is 2147483648 bytes, one past the int
        // range.
        if (!kSanitized)
            Limit(RLIMIT_AS, rlim_t(aMemoryMB) * 1024 * 1024);
    });
    process.start(aProgram, aArgs);
    Result result;
    // Wall-clock wait of twice the processor limit (30 s gives 60000 ms). A killed child is still
    // waited for, so its time counts and exit stays -1.
    if (!process.waitForFinished(aCpuSeconds * 2000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit = process.exitCode();
    }
    // Read after the end, so a killed run still yields what it wrote.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    result.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
    return result;
}

QByteArray ReadFile(const QString& aFileName)
{
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& aFileName, const QByteArray& aData)
{
    QFile file(aFileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(aData);
}

} // namespace CliProcess
