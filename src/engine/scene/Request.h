#pragma once

#include <memory>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

/// Work that ends in a later frame. It is passed around by shared_ptr, which a routine can co_await.
class Request {
public:
    bool IsDone() const { return m_done; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    /// 0 to 1.
    float Progress() const { return m_done ? 1.0f : m_progress; }

    /// Called when the work ends, failed or not; at once if it already has.
    void WhenDone(Callback<> a_callback) {
        if (m_done) return a_callback();
        m_onDone.Add(std::move(a_callback));
    }

    // For whoever does the work.
    void SetProgress(float a_progress) { m_progress = a_progress; }
    void Finish(std::string a_error = {}) {
        m_done = true;
        m_error = std::move(a_error);
        std::exchange(m_onDone, {})();
    }

private:
    Multicast<> m_onDone;
    std::string m_error;
    float m_progress = 0.0f;
    bool m_done = false;
};

template <class T>
struct AssetRequest : Request {
    Asset<T> asset;  ///< null until done, and when it failed
};

namespace Assets {

/// Ends in the next frame. A failure is the request's to report; it is not logged.
template <class T>
std::shared_ptr<AssetRequest<T>> LoadAsync(std::string a_address) {
    auto request = std::make_shared<AssetRequest<T>>();
    World::Current().PostToNextFrame([request, address = std::move(a_address)] {
        std::string failure;
        try {
            request->asset = Require<T>(address);
        } catch (const DataError& error) {
            failure = error.what();
        }
        request->Finish(std::move(failure));
    });
    return request;
}

}  // namespace Assets
