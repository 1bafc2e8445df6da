/*
 * Runs timed deeds inside event polling, on a clock that starts at the first poll.
 */
#include "race_bench/speed/RealTimeHost.h"

#include <algorithm>

#include "race_bench/speed/RaceSession.h"

RealTimeHost::RealTimeHost(const HeadlessHost::Options& a_options) : m_inner(a_options) {}

void RealTimeHost::At(double a_seconds, std::function<void()> a_deed) {
    m_deeds.push_back({a_seconds, std::move(a_deed)});
    // Latest first, so that the next one due comes off the back.
    std::ranges::sort(m_deeds, std::greater{}, &Deed::seconds);
}

std::vector<HostEvent> RealTimeHost::PollEvents() {
    if (!m_start) m_start = SteadySeconds();
    while (!m_deeds.empty() && m_deeds.back().seconds <= RealSeconds()) {
        // Taken off the list before it runs, since a deed may call At, which reorders it.
        const std::function<void()> deed = std::move(m_deeds.back().deed);
        m_deeds.pop_back();
        deed();
    }
    // Comes after the deeds, so that their posts reach the inner host first.
    return m_inner.PollEvents();
}

double RealTimeHost::RealSeconds() const {
    return m_start ? SteadySeconds() - *m_start : 0.0;
}
