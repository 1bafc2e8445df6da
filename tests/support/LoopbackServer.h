#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/http/Http.h"

/// A web server on this machine, for as long as it lives. It records what it is asked.
class LoopbackServer {
public:
    struct Visit {
        std::string method;
        std::string target;  ///< path and query, as sent
        Http::Headers headers;
        std::string body;
    };
    /// Runs on one of the server's threads.
    using Handler = std::function<Http::Reply(const Visit&)>;

    /// Without a handler every answer is an empty 200. With TLS, it shows a certificate of its own that nobody vouches
    /// for.
    explicit LoopbackServer(Handler a_handler = {}, bool a_tls = false);
    ~LoopbackServer();

    /// "http://127.0.0.1:port" (or https), followed by the path.
    std::string Url(const std::string& a_path = {}) const;
    std::vector<Visit> Visits() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};
