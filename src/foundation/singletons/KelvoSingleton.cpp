#include "foundation/singletons/KelvoSingleton.h"

#include <utility>

#include "engine/scene/Template.h"
#include "foundation/core/KelvoCore.h"

SceneObject* InstantiateServiceTemplate(const std::string& a_typeName) {
    const bool television = KelvoCore::IsDeviceTV();
    const bool development = KelvoCore::IsDevelopmentBuild();
    const std::pair<const char*, bool> suffixes[] = {{"DebugAndroidTV", television && development},
                                                     {"AndroidTV", television},
                                                     {"DebugAndroid", development},
                                                     {"Android", true},
                                                     {"Debug", development},
                                                     {"", true}};
    for (const auto& [suffix, applies] : suffixes) {
        if (!applies) continue;
        if (const auto found = Assets::LoadResource<Template>(a_typeName + suffix)) {
            return &found->Root().Instantiate(Vec3{}, Quat{});
        }
    }
    return nullptr;
}
