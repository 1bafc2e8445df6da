#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// While it lives, it hears the message of an exception that is about to end the program, on the thread where that
/// escaped. One exists at a time.
class UnhandledExceptionListener {
public:
    explicit UnhandledExceptionListener(std::function<void(std::string_view)> a_function);
    ~UnhandledExceptionListener();
    UnhandledExceptionListener(const UnhandledExceptionListener&) = delete;
    UnhandledExceptionListener& operator=(const UnhandledExceptionListener&) = delete;

private:
    [[noreturn]] static void OnTerminate();

    std::function<void(std::string_view)> m_function;
    std::terminate_handler m_previous;
};
