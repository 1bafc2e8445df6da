/*
 * Installs a terminate handler for the object's lifetime, which passes on the escaped exception's
 * message and then calls the handler that was there before.
 */
#include "analytics/crash/UnhandledExceptionListener.h"

#include <atomic>
#include <cstdlib>
#include <utility>

namespace {

/// The terminate handler is the process's, and takes no argument.
std::atomic<const UnhandledExceptionListener*> g_listener = nullptr;

}  // namespace

UnhandledExceptionListener::UnhandledExceptionListener(std::function<void(std::string_view)> a_function)
    : m_function(std::move(a_function)), m_previous(std::set_terminate(&OnTerminate)) {
    g_listener = this;
}

UnhandledExceptionListener::~UnhandledExceptionListener() {
    std::set_terminate(m_previous);
    g_listener = nullptr;
}

void UnhandledExceptionListener::OnTerminate() {
    // Taking the pointer out lets only one call report. A second terminate, even one from inside
    // m_function, finds null and aborts.
    if (const UnhandledExceptionListener* listener = g_listener.exchange(nullptr)) {
        try {
            // Rethrowing is how the handler gets at the exception's type. Without a current
            // exception, m_function is not called.
            if (const auto escaped = std::current_exception()) std::rethrow_exception(escaped);
        } catch (const std::exception& exception) {
            listener->m_function(exception.what());
        } catch (...) {
            listener->m_function("An exception of unknown type");
        }
        listener->m_previous();
    }
    std::abort();
}
