#include "ui/screens/ScreenResource.h"

#include "engine/scene/World.h"
#include "ui/screens/ResourceIndex.h"

namespace {

struct DeviceGroup {
    ScreenResource::ABGroup group = ScreenResource::ABGroup::None;
};

}  // namespace

void ScreenResource::ScreenResourceAB::Describe(Fields<ScreenResourceAB>& a_fields) {
    a_fields.FIELD(m_abGroup).FIELD(m_prefabPath);
}

void ScreenResource::Describe(Fields<ScreenResource>& a_fields) {
    a_fields.FIELD(m_id).FIELD(m_prefabPath).FIELD(m_screenAssetRef).FIELD(m_prewarm).FIELD(m_resourceIndex);
    a_fields.FIELD(m_enableABTesting).FIELD(m_abTests).AfterRead([](ScreenResource& a_record) {
        if (a_record.m_resourceIndex < 0) a_record.m_resourceIndex = NameToResourceIndex(a_record.m_id).value_or(-1);
    });
}

ScreenResource::ABGroup ScreenResource::ABTestingGroup() {
    return World::Service<DeviceGroup>().group;
}

void ScreenResource::SetABTestingGroup(ABGroup a_group) {
    World::Service<DeviceGroup>().group = a_group;
}

const std::string& ScreenResource::PrefabPath() const {
    if (!m_enableABTesting || ABTestingGroup() == ABGroup::None) return m_prefabPath;
    for (const ScreenResourceAB& variant : m_abTests) {
        if (variant.m_abGroup == ABTestingGroup() && !variant.m_prefabPath.empty()) return variant.m_prefabPath;
    }
    return m_prefabPath;
}
