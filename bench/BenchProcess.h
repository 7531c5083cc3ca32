#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

struct TProcessFigures {
    double wallMs = 0.0;
    double cpuMs = 0.0; // user and system time of the process
    double peakMB = 0.0;
    int exit = -1;
};

// Runs a program to its end with its output discarded: its wall time, processor time and its
// own peak memory.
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
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        const auto ms = [](const timeval& aTime) { return double(aTime.tv_sec) * 1e3 + double(aTime.tv_usec) / 1e3; };
        figures.wallMs = double(clock.nsecsElapsed()) / 1e6;
        figures.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
        figures.peakMB = double(usage.ru_maxrss) / 1024.0;
        figures.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return figures;
}
