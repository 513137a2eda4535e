#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Wall-clock timing of single steps inside a benchmark run, and summaries of
// a window of those times.
namespace bench_timing {

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The mean of `count` times from `from` (the part inside the list).
inline double averageOf(const std::vector<double>& times, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count && i < times.size(); ++i)
        sum += times[i];
    return count ? sum / double(count) : 0;
}

inline double medianOf(const std::vector<double>& times, size_t from, size_t count)
{
    std::vector<double> window(times.begin() + std::ptrdiff_t(from), times.begin() + std::ptrdiff_t(from + count));
    std::nth_element(window.begin(), window.begin() + std::ptrdiff_t(count / 2), window.end());
    return window[count / 2];
}

} // namespace bench_timing
