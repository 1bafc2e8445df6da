#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Times of frames in milliseconds, in the order they ran, and what a benchmark reads off them.
class FrameTimes {
public:
    void Add(double a_milliseconds) { m_times.push_back(a_milliseconds); }
    void Add(const FrameTimes& a_other) {
        m_times.insert(m_times.end(), a_other.m_times.begin(), a_other.m_times.end());
    }

    std::span<const double> All() const { return m_times; }
    bool Empty() const { return m_times.empty(); }
    std::size_t Count() const { return m_times.size(); }
    double Median() const { return Percentile(0.5); }
    /// Of a fraction from 0 to 1, the nearest time at or below which that many frames fall.
    double Percentile(double a_fraction) const;
    double Mean() const;
    /// The index of the longest.
    std::size_t Worst() const;

private:
    std::vector<double> m_times;
};
