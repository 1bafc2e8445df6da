/*
 * Sends web requests through a transfer thread and delivers their results on the frame. Send pairs
 * the caller's Call with a Transfer; in each Input phase the client looks through the pending
 * pairs and finishes, cancels or keeps each one. The client holds the Call weakly, so the caller's
 * pointer alone decides whether the request lives on. Escape and FindHeader are independent
 * helpers for building addresses and reading replies.
 */
#include "engine/host/http/Http.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/host/http/TransferThread.h"

namespace Http {
namespace {

bool HasControlCharacter(std::string_view a_text) {
    // Taking the bytes as unsigned lets UTF-8 text through; as signed values, bytes from 0x80 up
    // would compare below the space.
    return std::ranges::any_of(a_text,
                               [](unsigned char a_character) { return a_character < ' ' || a_character == 0x7F; });
}

/// Why the message cannot be sent; empty when it can.
std::string Refusal(const Message& a_message) {
    if (HasControlCharacter(a_message.url)) return "the address holds a control character";
    for (const auto& [name, value] : a_message.headers) {
        // A line break within a name or value would end the header early and begin another.
        if (name.empty() || name.find_first_of(": ") != std::string::npos || HasControlCharacter(name + value)) {
            return "a header is malformed";
        }
    }
    return {};
}

/// Hands finished transfers to their calls, and cancels those that nobody waits for.
class Client : public System {
public:
    std::shared_ptr<Call> Send(Message a_message) {
        auto call = std::make_shared<Call>();
        auto transfer = std::make_shared<Transfer>();
        // Must come before the message is moved into the transfer.
        transfer->error = Refusal(a_message);
        transfer->message = std::move(a_message);
        if (transfer->error.empty()) {
            m_thread.Start(transfer);
        } else {
            // A refused message never reaches the thread, but still finishes in a later Input
            // phase, so the caller holds the Call before it fails.
            transfer->done = true;
        }
        m_pending.push_back({call, std::move(transfer)});
        return call;
    }

    void OnPhase(FramePhase a_phase) override {
        if (a_phase != FramePhase::Input || m_pending.empty()) return;
        // Finishing a call runs callbacks, which may send more.
        for (Pending& pending : std::exchange(m_pending, {})) {
            const auto call = pending.call.lock();
            if (!call) {
                m_thread.Cancel(*pending.transfer);
            } else if (pending.transfer->done) {
                // The reply is in place before Finish runs the callbacks that may read it.
                call->reply = std::move(pending.transfer->reply);
                Log::Guard([&] { call->Finish(std::move(pending.transfer->error)); });
            } else {
                m_pending.push_back(std::move(pending));
            }
        }
    }

private:
    struct Pending {
        std::weak_ptr<Call> call;
        std::shared_ptr<Transfer> transfer;
    };

    std::vector<Pending> m_pending;
    TransferThread m_thread;
};

}  // namespace

std::shared_ptr<Call> Send(Message a_message) {
    return World::Service<Client>().Send(std::move(a_message));
}

std::string Escape(std::string_view a_text) {
    static constexpr std::string_view k_plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Works byte by byte: a space becomes "%20", and a two-byte UTF-8 letter such as é becomes
    // "%C3%A9".
    for (const char character : a_text) {
        if (k_plain.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            escaped += '%' + ToText(static_cast<unsigned char>(character), "X2");
        }
    }
    return escaped;
}

const std::string* FindHeader(const Headers& a_headers, std::string_view a_name) {
    // tolower needs a value in the unsigned char range, hence the parameter type.
    const auto lower = [](unsigned char a_character) { return std::tolower(a_character); };
    const auto found = std::ranges::find_if(
        a_headers, [&](const auto& a_header) { return std::ranges::equal(a_header.first, a_name, {}, lower, lower); });
    // The result points into a_headers and lasts no longer than that list stays unchanged; null
    // means no such header.
    return found == a_headers.end() ? nullptr : &found->second;
}

}  // namespace Http
