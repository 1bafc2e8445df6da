#pragma once

#include <memory>

#include "engine/core/data/Boxed.h"
#include "engine/scene/Request.h"
#include "engine/scene/Template.h"
#include "ui/screens/ScreenResource.h"

/// By resource path, or by address.
NAMED_ENUM(ScreenLoadType, RESOURCES, ADDRESSED);

/// One queued load of a template.
struct ScreenResourceRequest {
    ScreenResourceRequest(ScreenResource& a_screenResource, ScreenLoadType a_loadType, bool a_openOnLoad,
                          Boxed a_payload, bool a_isForward, bool a_isImmediate);

    void LoadScreen();
    /// Loaded or failed.
    bool IsDone() const { return m_asyncRequest && m_asyncRequest->IsDone(); }
    const Template* LoadedTemplate() const { return m_asyncRequest ? m_asyncRequest->asset.get() : nullptr; }
    /// Takes over what a later request for the same template asks, if that opens where this does not, or has a payload.
    void Merge(ScreenResourceRequest a_later);

    int m_resourceIndex;
    bool m_openOnLoad;  ///< false creates it closed
    Boxed m_payload;
    bool m_isForward;
    bool m_isImmediate;
    ScreenResource* m_screenResourceToLoad;  ///< the manager's
    ScreenLoadType m_loadType;
    std::shared_ptr<AssetRequest<Template>> m_asyncRequest;
};
