/*
 * Lets a test claim the log lines it expects and turns errors left over at the end into test
 * failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

LogCapture::~LogCapture() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error in the log: " << error;
}

bool LogCapture::Take(std::string_view a_text) {
    Files::FinishWrites();
    const std::scoped_lock lock(m_mutex);
    return std::erase_if(m_lines,
                         [a_text](const Line& a_line) { return a_line.text.find(a_text) != std::string::npos; });
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Has to come before the lock: the listener takes the same mutex, so a saving thread that logs
    // would block while this waits for it.
    Files::FinishWrites();
    const std::scoped_lock lock(m_mutex);
    const auto isError = [](const Line& a_line) { return a_line.level >= LogLevel::Error; };
    std::vector<std::string> errors;
    for (const Line& line : m_lines) {
        if (isError(line)) errors.push_back(line.text);
    }
    std::erase_if(m_lines, isError);
    return errors;
}
