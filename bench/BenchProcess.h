#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

struct TProcessFigures {
    double wallMs = 0.0;
    double cpuMs = 0.0; // user and system time of the process
    double peakMB = 0.0;
    int exit = -1;
};

// The high-water mark of a process's resident memory in MB once it runs its own program, else 0.
// A forked child holds a copy of this process until it replaces it.
inline double OwnPeakMB(pid_t aProcess)
{
    const QByteArray proc = "/proc/" + QByteArray::number(aProcess);
    if (QFile::symLinkTarget(QString::fromLocal8Bit(proc + "/exe")) == QFile::symLinkTarget(QStringLiteral("/proc/self/exe")))
        return 0.0;
    QFile status(QString::fromLocal8Bit(proc + "/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

// Runs a program to its end with its output discarded: its wall time, processor time and its
// own peak memory. The kernel's peak of a child that was forked and replaced by another program
// keeps this process's size from before the replacement, so the child's own high-water mark is
// read while it runs (every few milliseconds; the peak of an export is reached long before its
// end).
inline TProcessFigures RunMeasured(const QString& aProgram, const QStringList& aArgs)
{
    std::vector<QByteArray> args{aProgram.toLocal8Bit()};
    for (const QString& arg : aArgs)
        args.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    TProcessFigures figures;
    int status = 0;
    rusage usage{};
    double peakMB = 0.0;
    pid_t ended = 0;
    while (child > 0 && (ended = wait4(child, &status, WNOHANG, &usage)) == 0) {
        peakMB = std::max(peakMB, OwnPeakMB(child));
        usleep(3000);
    }
    if (child > 0 && ended == child) {
        const auto ms = [](const timeval& aTime) { return double(aTime.tv_sec) * 1e3 + double(aTime.tv_usec) / 1e3; };
        figures.wallMs = double(clock.nsecsElapsed()) / 1e6;
        figures.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
        figures.peakMB = peakMB;
        figures.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return figures;
}
