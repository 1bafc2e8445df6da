/*
 * Leaves its mesh empty unless the debug flag is set, when it fills its bounds with a tint. The
 * flag lives in a world service, so the zones share it.
 */
#include "ui/interaction/InvisibleHitZone.h"

#include "engine/canvas/UIRect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/helpers/UIExtensionMethods.h"

namespace {

struct HitZoneSettings {
    bool debug = false;
};

constexpr Color k_debugTint{0.0f, 1.0f, 0.0f, 100.0f / 255};

}  // namespace

REGISTER_TYPE(InvisibleHitZone);

void InvisibleHitZone::Describe(Fields<InvisibleHitZone>& a_fields) {
    a_fields.Base<Graphic>().FIELD(m_autoPadding).FIELD(m_padding).FIELD(m_neverAutoPad);
}

bool InvisibleHitZone::Debug() {
    return World::Service<HitZoneSettings>().debug;
}

void InvisibleHitZone::SetDebug(bool a_debug) {
    World::Service<HitZoneSettings>().debug = a_debug;
    // The flag is read only while a mesh is being built, so zones that already have one must build
    // it again.
    for (InvisibleHitZone* zone : Scenes::Current().FindComponents<InvisibleHitZone>(true)) zone->SetMeshDirty();
}

void InvisibleHitZone::SetNeverAutoPad(bool a_never) {
    m_neverAutoPad = a_never;
    // Passing false later does not turn automatic padding back on; SetAutoPadding has to.
    if (a_never) m_autoPadding = false;
}

void InvisibleHitZone::SetPadding(float a_padding) {
    // Kept even without automatic padding, for a later call of Stretch.
    m_padding = a_padding;
    if (m_autoPadding) Stretch();
}

void InvisibleHitZone::Stretch() const {
    // Null keeps the present parent.
    UIExtensionMethods::SetParentAndStretch(*this, nullptr, m_padding);
}

void InvisibleHitZone::FillMesh(UIMesh& a_mesh) {
    if (Debug()) a_mesh.push_back(UIQuad::FromRect(GetRect().Bounds(), k_debugTint));
}
