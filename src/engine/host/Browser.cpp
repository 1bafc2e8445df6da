/*
 * Checks an address, then starts the desktop's opener with it and returns without waiting for that
 * process to finish.
 */
#include "engine/host/Browser.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace {

constexpr const char* k_opener = "xdg-open";

bool IsSafeToHandOver(const std::string& a_url) {
    // Taking an unsigned char keeps UTF-8 bytes from 0x80 up from turning negative and passing for
    // control characters.
    const auto isControl = [](unsigned char a_char) { return a_char < 0x20 || a_char == 0x7F; };
    return !a_url.empty() && !a_url.starts_with('-') && std::ranges::none_of(a_url, isControl);
}

}  // namespace

bool Browser::Open(const std::string& a_url) {
    if (!IsSafeToHandOver(a_url)) {
        Log::Warning(
            "Browser: will not open an address that is empty, starts with a dash or holds a control character");
        return false;
    }
    // The argument array needs writable char pointers, hence the local copies.
    std::string opener(k_opener);
    std::string url(a_url);
    char* arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error code, so strerror gets that and not errno.
    if (const int error = posix_spawnp(&child, k_opener, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("Browser: could not start {0}: {1}", k_opener, std::strerror(error));
        return false;
    }
    // Some openers wait for the browser to close. A thread of its own collects this one, so that none is left behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
