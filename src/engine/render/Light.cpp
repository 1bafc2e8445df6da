/*
 * Lists enabled lights in the order they came on; the render system searches from the end for one
 * sharing the camera's layers.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

REGISTER_TYPE(Light);

void Light::Describe(Fields<Light>& a_fields) {
    a_fields.Base<Component>().FIELD(m_color).FIELD(m_intensity).FIELD(m_cullingMask);
}

void Light::OnEnable() {
    RenderSystem::Current().m_lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderSystem::Current().m_lights, this);
}
