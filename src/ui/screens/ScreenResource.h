#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/data/Fields.h"

class KelvoScreenBase;

/// The record of one template, in the screen manager's data.
class ScreenResource {
public:
    NESTED_ENUM(ABGroup, None, A, B, C, D, E);

    struct ScreenResourceAB {
        static void Describe(Fields<ScreenResourceAB>& a_fields);

        ABGroup m_abGroup = ABGroup::A;
        std::string m_prefabPath;
    };

    static void Describe(Fields<ScreenResource>& a_fields);

    /// This device's group.
    static ABGroup ABTestingGroup();
    static void SetABTestingGroup(ABGroup a_group);

    /// That of the device's variant, if there is one.
    const std::string& PrefabPath() const;

    std::string m_id = "New Screen";  ///< the name of its screen, popup or overlay
    std::string m_prefabPath;         ///< a resource path
    std::string m_screenAssetRef;     ///< an address
    bool m_prewarm = false;           ///< load it, closed, at start-up
    int m_resourceIndex = -1;         ///< follows from the identifier unless data gives it
    bool m_enableABTesting = false;
    std::vector<ScreenResourceAB> m_abTests;

    Handle<KelvoScreenBase> m_instance;
    bool m_loadRequested = false;
};
