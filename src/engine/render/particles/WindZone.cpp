/*
 * Enabled zones stand in a list held as a World service; OnEnable and OnDisable keep it, and
 * TotalForce adds up each zone's forward direction times its strength, so a negative strength
 * blows backwards.
 */
#include "engine/render/particles/WindZone.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

REGISTER_TYPE(WindZone);

void WindZone::Describe(Fields<WindZone>& a_fields) {
    a_fields.Base<Component>().FIELD(m_strength);
}

Vec3 WindZone::TotalForce() {
    Vec3 force;
    for (const WindZone* zone : World::Service<Enabled>().zones)
        force += zone->GetTransform().Forward() * zone->m_strength;
    return force;
}

void WindZone::OnEnable() {
    World::Service<Enabled>().zones.push_back(this);
}

void WindZone::OnDisable() {
    std::erase(World::Service<Enabled>().zones, this);
}
