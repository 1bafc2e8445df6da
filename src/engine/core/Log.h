#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Format.h"

NAMED_ENUM(LogLevel, Info, Warning, Error, Exception);

/// The engine log; any thread may write to it. A message with arguments is a Format string, one without is plain text.
/// A message is always one line: its control characters are written as escapes ("\n", "\x1B", "\u009B"), so that text
/// from outside, such as a name in a file or a reply, can neither start a line of its own nor steer the terminal.
namespace Log {

void Write(LogLevel a_level, std::string_view a_message);

template <class First, class... Rest>
void Write(LogLevel a_level, std::string_view a_format, const First& a_first, const Rest&... a_rest) {
    Write(a_level, Format(a_format, a_first, a_rest...));
}

template <class... Args>
void Info(std::string_view a_message, const Args&... a_arguments) {
    Write(LogLevel::Info, a_message, a_arguments...);
}

template <class... Args>
void Warning(std::string_view a_message, const Args&... a_arguments) {
    Write(LogLevel::Warning, a_message, a_arguments...);
}

template <class... Args>
void Error(std::string_view a_message, const Args&... a_arguments) {
    Write(LogLevel::Error, a_message, a_arguments...);
}

void Exception(const std::exception& a_exception);

/// Runs the action; an exception is logged instead of passed on. False when there was one.
template <class Action>
bool Guard(Action&& a_action) {
    try {
        std::forward<Action>(a_action)();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

/// Lines of this level and above also go to standard error. The default is Warning.
void SetConsoleLevel(LogLevel a_level);

/// Hears every line for as long as it lives, on the thread that wrote it. Lines written from inside a listener are not
/// passed to listeners again.
class Listener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Function a_function);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Function m_function;
};

}  // namespace Log
