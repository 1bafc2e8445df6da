/*
 * Carries HTTP exchanges on one worker thread through a libcurl multi handle. Start queues a
 * transfer under a mutex and wakes the thread; Run wraps it in a Connection, drives libcurl, and
 * has finished ones either follow a redirect or fill in the reply and set the done flag. While the
 * thread runs, other threads make no libcurl call on the multi handle but the wake-up, which
 * libcurl allows from any thread. Cancel and the destructor only set a flag and wake the thread,
 * which then drops the connections itself.
 */
#include "engine/host/http/TransferThread.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <utility>

#include <curl/curl.h>

#include "engine/core/Format.h"

namespace Http {
namespace {

constexpr long k_maxRedirects = 8;
constexpr int k_idleMilliseconds = 1000;
constexpr int k_firstErrorStatus = 400;
constexpr const char* k_protocols = "http,https";

constexpr long k_movedPermanently = 301;
constexpr long k_found = 302;
constexpr long k_seeOther = 303;

/// Scheme, host and port, in lower case; empty for an address that cannot be read.
std::string OriginOf(const char* a_url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!a_url || curl_url_set(url.get(), CURLUPART_URL, a_url, 0) != CURLUE_OK) return {};
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
        origin += std::string(text) + '/';
        curl_free(text);
    }
    std::ranges::transform(origin, origin.begin(), [](unsigned char a_character) { return std::tolower(a_character); });
    return origin;
}

/// A transfer that libcurl is working on.
class Connection {
public:
    Connection(CURLM* a_multi, std::shared_ptr<Transfer> a_transfer)
        : m_multi(a_multi),
          m_transfer(std::move(a_transfer)),
          m_origin(OriginOf(m_transfer->message.url.c_str())),
          m_deadline(std::chrono::steady_clock::now() + m_transfer->message.timeout) {
        SetLimits();
        SetMessage();
        Set(CURLOPT_WRITEFUNCTION, &Connection::OnBody);
        Set(CURLOPT_WRITEDATA, m_transfer.get());
        // Added last, once every option is set; the transfer itself starts with the next
        // curl_multi_perform.
        curl_multi_add_handle(m_multi, m_easy.get());
    }
    // The handle has to leave the multi before m_easy frees it.
    ~Connection() { curl_multi_remove_handle(m_multi, m_easy.get()); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Is(const CURL* a_easy) const { return m_easy.get() == a_easy; }
    bool IsOver() const { return m_transfer->done || m_transfer->cancelled; }

    // Ends the exchange or sends it on to the next address. Status stays 0 if no response came. A
    // reply of 400 or more sets the error but keeps its status, headers and body.
    void Finish(CURLcode a_result) {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const char* location = nullptr;
        curl_easy_getinfo(m_easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (a_result == CURLE_OK && location) {
            // Eight redirects are followed and a ninth fails. The location belongs to the easy
            // handle, so it is passed on as a std::string copy that outlasts changes to that
            // handle.
            if (m_redirects < k_maxRedirects) return FollowRedirect(status, location);
            a_result = CURLE_TOO_MANY_REDIRECTS;
        }
        Reply& reply = m_transfer->reply;
        reply.status = static_cast<int>(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, -1, header));) {
            reply.headers.emplace_back(header->name, header->value);
        }
        // OnBody refusing a block shows up as this code.
        if (a_result == CURLE_WRITE_ERROR) {
            m_transfer->error = "the reply is too large";
        } else if (a_result != CURLE_OK) {
            m_transfer->error = curl_easy_strerror(a_result);
        } else if (status >= k_firstErrorStatus) {
            m_transfer->error = Format("HTTP status {0}", status);
        }
        // Comes last: whoever sees the flag may read the reply and the error, which must not
        // change after it.
        m_transfer->done = true;
    }

private:
    template <class T>
    void Set(CURLoption a_option, T a_value) {
        // curl_easy_setopt is variadic and converts nothing, so a value must already have the type
        // its option expects: hence 1L, not 1, and the cast to curl_off_t.
        curl_easy_setopt(m_easy.get(), a_option, a_value);
    }

    void SetLimits() {
        // Holds for redirects too, as they reuse this handle with a new address.
        Set(CURLOPT_PROTOCOLS_STR, k_protocols);
        SetTimeLeft();
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // libcurl's defaults, written out: a server must prove that it is the one named.
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise abandoning a transfer waits for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    // The deadline covers the whole chain of redirects. With a timeout of 10 s and 4 s spent on
    // the first address, the second gets 6000 ms.
    void SetTimeLeft() {
        using namespace std::chrono;
        const auto left = duration_cast<milliseconds>(m_deadline - steady_clock::now());
        // 0 would mean no limit at all.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(left.count(), milliseconds::rep{1})));
    }

    void SetMessage() {
        const Message& message = m_transfer->message;
        Set(CURLOPT_URL, message.url.c_str());
        for (const auto& [name, value] : message.headers) {
            // "Name;" is how libcurl is asked for an empty header.
            const std::string line = value.empty() ? name + ';' : name + ": " + value;
            m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
        }
        // libcurl keeps the pointer and copies nothing, so the list must live as long as the
        // handle may use it.
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        if (!message.body) return;
        // The explicit size lets the body contain zero bytes. POSTFIELDS also turns the request
        // into a POST and is not copied; the shared Transfer keeps the bytes alive.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body->size()));
        Set(CURLOPT_POSTFIELDS, message.body->data());
    }

    /// Redirects are followed here rather than by libcurl, which would send the caller's own headers, such as an
    /// API key, on to any server that a reply names. Once the exchange has left its origin they stay behind.
    void FollowRedirect(long a_status, const std::string& a_location) {
        ++m_redirects;
        // Taken out and added again below, because a finished handle starts anew only when it is
        // added.
        curl_multi_remove_handle(m_multi, m_easy.get());
        // An unreadable address counts as foreign, even if the first one was unreadable too and
        // the two empty strings would match.
        if (const std::string next = OriginOf(a_location.c_str()); next.empty() || next != m_origin) {
            Set(CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
            m_headers.reset();
        }
        // As browsers do, and libcurl did: a POST answered by 301, 302 or 303 goes on as a GET.
        const bool post = m_transfer->message.body.has_value();
        if (a_status == k_seeOther || (post && (a_status == k_movedPermanently || a_status == k_found))) {
            Set(CURLOPT_HTTPGET, 1L);
        }
        Set(CURLOPT_URL, a_location.c_str());
        SetTimeLeft();
        // Drops the redirect's own page, so that only the final reply's body is kept and counted.
        m_transfer->reply.body.clear();
        curl_multi_add_handle(m_multi, m_easy.get());
    }

    static std::size_t OnBody(const char* a_bytes, std::size_t, std::size_t a_count, void* a_transfer) {
        Transfer& transfer = *static_cast<Transfer*>(a_transfer);
        // A body of exactly maxReplyBytes passes. With a limit of 100 and 90 held, a block of 10
        // is taken and one of 11 refused; returning less than was offered makes libcurl abort.
        if (transfer.reply.body.size() + a_count > transfer.message.maxReplyBytes) return 0;
        transfer.reply.body.append(a_bytes, a_count);
        return a_count;
    }

    CURLM* m_multi;
    std::shared_ptr<Transfer> m_transfer;
    std::string m_origin;  ///< of the address the caller gave
    std::chrono::steady_clock::time_point m_deadline;
    long m_redirects = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    // Declared after the headers, so it is destroyed before the list it points to.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), &curl_easy_cleanup};
};

void CollectResults(CURLM* a_multi, std::list<Connection>& a_connections) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(a_multi, &left)) {
        for (Connection& connection : a_connections) {
            if (connection.Is(message->easy_handle)) connection.Finish(message->data.result);
        }
    }
}

}  // namespace

TransferThread::TransferThread() {
    // A static local runs the global set-up once, however many of these objects are made.
    [[maybe_unused]] static const CURLcode s_started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = {curl_multi_init(), &curl_multi_cleanup};
    // Run uses the multi handle at once, so the thread starts after it exists.
    m_thread = std::thread(&TransferThread::Run, this);
}

TransferThread::~TransferThread() {
    m_stopping = true;
    curl_multi_wakeup(m_multi.get());
    // Run's connections are destroyed before the join returns, and so before the multi handle is
    // freed.
    m_thread.join();
}

void TransferThread::Start(std::shared_ptr<Transfer> a_transfer) {
    const std::scoped_lock lock(m_mutex);
    m_incoming.push_back(std::move(a_transfer));
    curl_multi_wakeup(m_multi.get());
}

// Returns without waiting. The thread drops the transfer on its next pass, and done may never be
// set.
void TransferThread::Cancel(Transfer& a_transfer) {
    a_transfer.cancelled = true;
    curl_multi_wakeup(m_multi.get());
}

void TransferThread::Run() {
    // A list, because a Connection can be neither copied nor moved.
    std::list<Connection> connections;
    while (!m_stopping) {
        {
            const std::scoped_lock lock(m_mutex);
            for (auto& transfer : std::exchange(m_incoming, {}))
                connections.emplace_back(m_multi.get(), std::move(transfer));
        }
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        CollectResults(m_multi.get(), connections);
        connections.remove_if([](const Connection& a_connection) { return a_connection.IsOver(); });
        // Sleeps until a socket is ready, a libcurl timer is due, a wake-up arrives or a second
        // passes. A wake-up sent before the call is remembered, so a transfer queued just now does
        // not wait.
        curl_multi_poll(m_multi.get(), nullptr, 0, k_idleMilliseconds, nullptr);
    }
}

}  // namespace Http
