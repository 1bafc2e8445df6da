#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a routine waits for: the point of the frame at which it goes on, once the condition holds.
struct Wait {
    enum class Point { NextFrame, FixedStep, EndOfFrame };

    Point point = Point::NextFrame;
    std::function<bool()> condition;  ///< empty: none
    bool skipIfMet = false;           ///< do not wait at all when the condition already holds
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
/// Both wait at least until the next frame.
Wait Seconds(float a_seconds);
Wait UnscaledSeconds(float a_seconds);
/// Tested at once, and then every frame.
Wait Until(std::function<bool()> a_condition);

/// A coroutine stepped by the frame loop. It may co_await a Wait, a shared_ptr to a Request, or another Routine, which
/// then runs inside it. Nothing runs until Component::StartRoutine is given it.
///
/// Write routines as member or free functions that take their arguments by value: a lambda's captures and a reference's
/// target are gone by the time the first wait ends.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& a_other) noexcept : m_coroutine(std::exchange(a_other.m_coroutine, {})) {}
    Routine& operator=(Routine a_other) noexcept {
        std::swap(m_coroutine, a_other.m_coroutine);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait or the end. An exception inside ends the routine and is passed on.
    void Resume();
    bool IsDone() const { return !m_coroutine || m_coroutine.done(); }
    const Wait& CurrentWait() const;

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine a_coroutine) : m_coroutine(a_coroutine) {}

    Coroutine m_coroutine;
};

class Routine::promise_type {
public:
    struct Awaiter {
        promise_type& promise;
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_exception = std::current_exception(); }

    Awaiter await_transform(Wait a_wait);
    Awaiter await_transform(Routine a_inner);
    template <class R>
    Awaiter await_transform(std::shared_ptr<R> a_request) {
        return await_transform(Until([a_request] { return a_request->IsDone(); }));
    }

private:
    friend class Routine;

    /// True when the inner routine has ended; its exception is kept for await_resume.
    bool StepInner();

    Wait m_wait;
    Routine m_inner{Coroutine{}};
    std::exception_ptr m_exception;
};
