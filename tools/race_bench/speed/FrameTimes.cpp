/*
 * Works out percentiles, mean and worst frame on demand, leaving the times in run order.
 */
#include "race_bench/speed/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double FrameTimes::Percentile(double a_fraction) const {
    if (m_times.empty()) return 0.0;
    std::vector<double> sorted = m_times;
    const auto rank = static_cast<std::size_t>(std::ceil(a_fraction * static_cast<double>(sorted.size())));
    // Ten times at 0.95 give rank 10, index 9, the longest; a fraction of 0 is raised to rank 1,
    // the shortest.
    const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
    std::ranges::nth_element(sorted, nth);
    return *nth;
}

double FrameTimes::Mean() const {
    if (m_times.empty()) return 0.0;
    return std::accumulate(m_times.begin(), m_times.end(), 0.0) / static_cast<double>(m_times.size());
}

std::size_t FrameTimes::Worst() const {
    // The first of equals, and 0 when there are no times.
    return static_cast<std::size_t>(std::ranges::max_element(m_times) - m_times.begin());
}
