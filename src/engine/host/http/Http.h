#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Request.h"

/// Web requests. They run off the frame, and end early in a later one.
namespace Http {

/// Names and values, in the order they go on the wire.
using Headers = std::vector<std::pair<std::string, std::string>>;

struct Message {
    std::string url;                    ///< http or https
    Headers headers{};                  ///< none follows a redirect to another scheme, host or port
    std::optional<std::string> body{};  ///< a POST with one, a GET without
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxReplyBytes = std::size_t{8} << 20;
};

struct Reply {
    int status = 0;  ///< 0 when no answer came
    Headers headers;
    std::string body;
};

/// A request in flight. A status of 400 or more counts as a failure. Letting go of it cancels it.
struct Call : Request {
    Reply reply;
};

/// Never throws: an address or header that cannot be sent fails the call.
[[nodiscard]] std::shared_ptr<Call> Send(Message a_message);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view a_text);
/// The value of the first header of that name, in any case.
const std::string* FindHeader(const Headers& a_headers, std::string_view a_name);

}  // namespace Http
