#include "ui/screens/ScreenResourceRequest.h"

#include <utility>

ScreenResourceRequest::ScreenResourceRequest(ScreenResource& a_screenResource, ScreenLoadType a_loadType,
                                             bool a_openOnLoad, Boxed a_payload, bool a_isForward, bool a_isImmediate)
    : m_resourceIndex(a_screenResource.m_resourceIndex),
      m_openOnLoad(a_openOnLoad),
      m_payload(std::move(a_payload)),
      m_isForward(a_isForward),
      m_isImmediate(a_isImmediate),
      m_screenResourceToLoad(&a_screenResource),
      m_loadType(a_loadType) {}

void ScreenResourceRequest::LoadScreen() {
    const ScreenResource& record = *m_screenResourceToLoad;
    const bool isAddressed = m_loadType == ScreenLoadType::ADDRESSED;
    m_asyncRequest = Assets::LoadAsync<Template>(isAddressed ? record.m_screenAssetRef
                                                             : Assets::ResourceAddress(record.PrefabPath()));
}

void ScreenResourceRequest::Merge(ScreenResourceRequest a_later) {
    const bool opensInstead = a_later.m_openOnLoad && !m_openOnLoad;
    if (!opensInstead && a_later.m_payload.IsEmpty()) return;
    a_later.m_asyncRequest = m_asyncRequest;
    *this = std::move(a_later);
}
