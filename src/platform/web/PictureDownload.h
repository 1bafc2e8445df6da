#pragma once

#include <memory>
#include <string>

#include "engine/host/http/Http.h"

class Texture;

/// A picture on its way from a web address. A routine can co_await Call().
class PictureDownload {
public:
    explicit PictureDownload(std::string a_url);

    const std::shared_ptr<Http::Call>& Call() const { return m_call; }
    bool IsDone() const { return m_call->IsDone(); }
    /// Null unless it has arrived and is a picture of moderate size.
    Asset<Texture> Decode() const;

private:
    std::shared_ptr<Http::Call> m_call;
};
