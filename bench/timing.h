#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Wall time from construction, in seconds.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

// The median and the best (shortest) of repeated timings, in seconds.
struct Spread {
    double median = 0;
    double best = 0;
};

inline Spread spread(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {median, times.front()};
}
