#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

#include <time.h>

// The median of several runs of aWork, in milliseconds.
inline double MedianMs(int aRuns, const std::function<void()>& aWork)
{
    std::vector<double> times;
    for (int i = 0; i < aRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        aWork();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Processor time of the whole process (every thread) and wall time of one run of some work.
struct TCpuAndWall {
    double cpuMs = 0;
    double wallMs = 0;
};

inline TCpuAndWall CpuAndWall(const std::function<void()>& aWork)
{
    const auto cpuNow = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    QElapsedTimer timer;
    const double cpuBefore = cpuNow();
    timer.start();
    aWork();
    return {cpuNow() - cpuBefore, double(timer.nsecsElapsed()) / 1e6};
}

// The middle of several measured values.
inline double Median(std::vector<double> aValues)
{
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

// Benchmarks paint without a display unless a platform is asked for; call before the application.
inline void UseOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The folder named by the benchmark's argument, made if missing, else aDefault: where the
// files it writes are kept for anyone to look at.
inline QString OutputFolder(int argc, char* argv[], const QString& aDefault)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : aDefault;
    QDir().mkpath(folder);
    return folder;
}
