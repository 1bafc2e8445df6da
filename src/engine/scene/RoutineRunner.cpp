/*
 * Keeps the started routines and steps those that are due at a given point of the frame. Start
 * takes the first step at once; Resume later tests the waits, steps what is due and finally drops
 * the stopped entries. Stopping leaves the entry in the list, so indices stay valid during a pass,
 * and handles only watch entries through weak pointers.
 */
#include "engine/scene/RoutineRunner.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

struct RunningRoutine {
    const Component* owner;
    std::optional<Routine> routine;
    std::int64_t lastStepFrame = 0;
    bool executing = false;
    bool stopped = false;

    /// A routine that stops itself goes on to its next wait, and is freed there.
    void Stop() {
        stopped = true;
        if (!executing) routine.reset();
    }

    void Step() {
        lastStepFrame = Time::FrameCount();
        executing = true;
        Log::Guard([this] { routine->Resume(); });
        executing = false;
        // A routine that threw counts as done as well, so it is freed here.
        if (stopped || routine->IsDone()) Stop();
    }

    bool IsDue(Wait::Point a_point) {
        if (stopped || executing) return false;
        const Wait& wait = routine->CurrentWait();
        if (wait.point != a_point) return false;
        // Keeps a routine that was started or stepped earlier in this frame from going on twice in
        // it. The other points have no such limit: several fixed steps in one frame can each step
        // it.
        if (a_point == Wait::Point::NextFrame && lastStepFrame == Time::FrameCount()) return false;
        bool met = true;
        if (wait.condition && !Log::Guard([&] { met = wait.condition(); })) Stop();
        return met && !stopped;
    }
};

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = m_routine.lock()) routine->Stop();
}

RoutineHandle RoutineRunner::Start(const Component& a_owner, Routine a_routine) {
    const auto running = std::make_shared<RunningRoutine>(&a_owner, std::move(a_routine));
    // Listed before its first step, so that a StopAll during that step finds it.
    m_routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Component& a_owner) {
    // By index, here and below: a routine's steps and destructors may start others.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        if (m_routines[i]->owner == &a_owner) m_routines[i]->Stop();
    }
}

void RoutineRunner::Resume(Wait::Point a_point) {
    // The count is taken once: routines started during the pass had their first step in Start and
    // wait for the next pass.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& running = *m_routines[i];
        if (running.IsDue(a_point)) running.Step();
    }
    std::erase_if(m_routines, [](const auto& a_running) { return a_running->stopped; });
}
