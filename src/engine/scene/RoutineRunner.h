#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

class Component;
struct RunningRoutine;

/// Names a started routine. An empty handle, or one to a routine that has ended, is safe to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::weak_ptr<RunningRoutine> a_routine) : m_routine(std::move(a_routine)) {}

    std::weak_ptr<RunningRoutine> m_routine;
};

/// Steps the world's routines, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(const Component& a_owner, Routine a_routine);
    void StopAll(const Component& a_owner);
    void Resume(Wait::Point a_point);

private:
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};
