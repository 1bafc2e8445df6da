#include "support/LoopbackServer.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Visit> visits;
};

LoopbackServer::LoopbackServer(Handler a_handler) : m_state(std::make_unique<State>()) {
    setenv("no_proxy", "*", 1);
    const auto answer = [state = m_state.get(), handler = std::move(a_handler)](const httplib::Request& a_request,
                                                                                httplib::Response& a_response) {
        const Visit visit{
            a_request.method, a_request.target, {a_request.headers.begin(), a_request.headers.end()}, a_request.body};
        {
            const std::scoped_lock lock(state->mutex);
            state->visits.push_back(visit);
        }
        const Http::Reply reply = handler ? handler(visit) : Http::Reply{200, {}, {}};
        a_response.status = reply.status;
        a_response.body = reply.body;
        a_response.headers.insert(reply.headers.begin(), reply.headers.end());
    };
    httplib::Server& server = m_state->server;
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that is not running yet has no effect.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_state->server.stop();
    m_state->thread.join();
}

std::string LoopbackServer::Url(const std::string& a_path) const {
    return "http://127.0.0.1:" + std::to_string(m_state->port) + a_path;
}

std::vector<LoopbackServer::Visit> LoopbackServer::Visits() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->visits;
}
