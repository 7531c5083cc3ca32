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
    const rlimit limit{aValue, aValue};
    setrlimit(aResource, &limit);
}

} // namespace

Result Run(const QStringList& aArgs, int aCpuSeconds, int aMemoryMB)
{
    QProcess process;
    process.setChildProcessModifier([aCpuSeconds, aMemoryMB] {
        Limit(RLIMIT_CPU, rlim_t(aCpuSeconds));
        if (!kSanitized)
            Limit(RLIMIT_AS, rlim_t(aMemoryMB) * 1024 * 1024);
    });
    process.start(QStringLiteral(KVOR_CLI), aArgs);
    Result result;
    if (!process.waitForFinished(aCpuSeconds * 2000)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit = process.exitCode();
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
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
