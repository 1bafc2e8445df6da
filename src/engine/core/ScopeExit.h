#pragma once

#include <utility>

/// Runs an action when the scope is left, whichever way.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action a_action) : m_action(std::move(a_action)) {}
    ~ScopeExit() { m_action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
};
