/*
 * Builds the waits and steps coroutines that are nested through co_await. Resume steps the
 * innermost unfinished routine first, and an outer body goes on only once its inner routine has
 * ended. An exception travels outwards from promise to promise until a body catches it or Resume
 * throws it to the caller.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

Wait NextFrame() {
    return {};
}
Wait NextFixedStep() {
    return {.point = Wait::Point::FixedStep};
}
Wait EndOfFrame() {
    return {.point = Wait::Point::EndOfFrame};
}

Wait Seconds(float a_seconds) {
    // The end is fixed when this is called. As skipIfMet stays false, even 0 seconds waits for a
    // frame.
    return {.condition = [end = Time::Scaled() + a_seconds] { return Time::Scaled() >= end; }};
}

Wait UnscaledSeconds(float a_seconds) {
    return {.condition = [end = Time::Unscaled() + a_seconds] { return Time::Unscaled() >= end; }};
}

Wait Until(std::function<bool()> a_condition) {
    return {.condition = std::move(a_condition), .skipIfMet = true};
}

Routine::~Routine() {
    if (m_coroutine) m_coroutine.destroy();
}

void Routine::Resume() {
    if (IsDone()) return;
    promise_type& promise = m_coroutine.promise();
    if (!promise.StepInner()) return;
    m_coroutine.resume();
    if (promise.m_exception) std::rethrow_exception(std::exchange(promise.m_exception, {}));
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = m_coroutine.promise();
    return promise.m_inner.IsDone() ? promise.m_wait : promise.m_inner.CurrentWait();
}

bool Routine::promise_type::StepInner() {
    try {
        m_inner.Resume();
    } catch (...) {
        // Kept rather than thrown, so that await_resume can raise it inside the outer body, at its
        // co_await.
        m_exception = std::current_exception();
    }
    return m_inner.IsDone();
}

void Routine::promise_type::Awaiter::await_resume() const {
    promise.m_wait = {};
    promise.m_inner = Routine(Coroutine{});
    if (promise.m_exception) std::rethrow_exception(std::exchange(promise.m_exception, {}));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait a_wait) {
    m_wait = std::move(a_wait);
    return {*this, m_wait.skipIfMet && m_wait.condition()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine a_inner) {
    m_inner = std::move(a_inner);
    // Runs the inner routine up to its first wait; if it ends without one, the outer routine does
    // not suspend.
    return {*this, StepInner()};
}
