/*
 * Provides one shared component, created by the first call to Get. OnCreate does not put its
 * object in the shared handle, so an instance made any other way is not the one Get returns.
 */
#include "devtools/tools/ScriptTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

REGISTER_TYPE(ScriptTemplate);

namespace {

struct SharedState {
    Handle<ScriptTemplate> g_instance;
};

}  // namespace

void ScriptTemplate::Describe(Fields<ScriptTemplate>& a_fields) {
    a_fields.Base<Component>().FIELD(m_fTileSizeX).FIELD(m_nCurrentLevel);
}

ScriptTemplate& ScriptTemplate::Get() {
    Handle<ScriptTemplate>& instance = World::Service<SharedState>().g_instance;
    if (!instance) {
        instance = SceneObject::Create("ScriptTemplate").AddComponent<ScriptTemplate>();
        Scenes::Current().KeepAcrossLoads(instance->Object());
    }
    return *instance;
}

void ScriptTemplate::OnCreate() {
    // With the default level of -1 this replaces the tile size of 100 with -1.
    m_fTileSizeX = DoMagic(m_nCurrentLevel);
}
