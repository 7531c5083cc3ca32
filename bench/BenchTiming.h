#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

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
