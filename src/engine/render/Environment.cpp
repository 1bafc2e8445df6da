/*
 * Reads the world's fog and light settings from data and lends them to the render system while
 * their component is enabled. The system gets a copy, so adjusting that leaves the component's own
 * settings alone.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderSystem.h"

REGISTER_TYPE(Environment);

void Fog::Describe(Fields<Fog>& a_fields) {
    a_fields.FIELD(enabled).FIELD(color).FIELD(mode).FIELD(density).FIELD(start).FIELD(end);
}

void RenderSettings::Describe(Fields<RenderSettings>& a_fields) {
    a_fields.FIELD(ambientSky).FIELD(ambientGround).FIELD(fog).FIELD(sky).FIELD(lightMap).FIELD(lightMapArea);
    a_fields.AfterRead([](const RenderSettings& a_settings) {
        // The lighting setup divides by this area's size.
        if (a_settings.lightMapArea.IsEmpty()) throw DataError("lightMapArea is empty");
        // Its border stands for all the ground outside its area.
        if (a_settings.lightMap) a_settings.lightMap->SetSampling({.wrap = Sampling::Wrap::Clamp});
    });
}

void Environment::Describe(Fields<Environment>& a_fields) {
    a_fields.Base<Component>().FIELD(m_settings);
}

void Environment::OnCreate() {
    // Components of the same scene may look at the settings while they are created.
    if (IsEnabled()) OnEnable();
}

void Environment::OnEnable() {
    RenderSystem& system = RenderSystem::Current();
    // Creation may have enabled it already; copying again would undo adjustments made since.
    if (system.m_environment == this) return;
    system.m_environment = this;
    system.m_settings = m_settings;
}

void Environment::OnDisable() {
    RenderSystem& system = RenderSystem::Current();
    // Another environment may have taken over, and its settings must stay.
    if (system.m_environment != this) return;
    system.m_environment = nullptr;
    system.m_settings = {};
}
