/*
 * Turns the live particles of a ParticleSystem into one mesh and hands it on as draw items.
 * OnStart finds the system; AddItems then refills m_building, with camera-dependent quads or with
 * copies of m_mesh, and passes it to m_built. Particles are stored in the system's simulation
 * space, so bounds, quads and meshes all go through SimulationToWorld.
 */
#include "engine/render/particles/ParticleRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(ParticleRenderer);

void ParticleRenderer::Describe(Fields<ParticleRenderer>& a_fields) {
    a_fields.Base<Renderer>().FIELD(m_mode).FIELD(m_mesh).FIELD(m_spinAxis).FIELD(m_stretch);
}

Bounds ParticleRenderer::WorldBounds() const {
    if (!m_system) return {};
    const float stretch = m_mode == Mode::Stretched ? m_stretch : 0.0f;
    Bounds bounds;
    for (const ParticleSystem::Particle& particle : m_system->Particles()) {
        // A quad's corner lies about 0.71 of its size from the centre, so a reach of the whole
        // size covers it at any rotation.
        const Vec3 reach = m_system->SizeOf(particle) + glm::abs(particle.velocity) * stretch;
        bounds.Include(particle.position - reach);
        bounds.Include(particle.position + reach);
    }
    return bounds.Transformed(m_system->SimulationToWorld());
}

void ParticleRenderer::OnStart() {
    m_system = GetComponent<ParticleSystem>();
}

void ParticleRenderer::AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) {
    m_building.Clear();
    m_mode == Mode::Mesh ? AddMeshes(m_building) : AddQuads(a_camera, m_building);
    m_built.Update(m_building);
    AddSubmeshes(m_built, a_item, a_list);
}

void ParticleRenderer::AddQuads(const Camera& a_camera, Geometry& a_geometry) const {
    const ParticleSystem& system = *m_system;
    const Mat4 toWorld = system.SimulationToWorld();
    // The length of the y axis stands for the whole scale. In world space the matrix is the
    // identity and this is 1, because Spawn has already scaled the size.
    const float scale = glm::length(toWorld[1]);
    const Quat facing = m_mode == Mode::Flat ? AngleAxis(90.0f, k_right) : a_camera.GetTransform().Rotation();
    const Vec3 normal = facing * -k_forward;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vec3 center = toWorld * Vec4(particle.position, 1.0f);
        const float reach = system.SizeOf(particle) * scale * 0.5f;
        Vec3 up = facing * AngleAxis(-particle.rotation, k_forward) * k_up;
        float extra = 0.0f;
        if (m_mode == Mode::Stretched) {
            const Vec3 velocity = glm::mat3(toWorld) * particle.velocity;
            // Only motion within the quad's plane can be shown. A particle flying straight along
            // the normal has none, and keeps the up that its rotation gave.
            const Vec3 seen = velocity - normal * glm::dot(velocity, normal);
            if (const Vec3 direction = Normalized(seen); direction != Vec3()) up = direction;
            // Half goes to each end: size 0.2 at speed 4 with a stretch of 0.05 gives reach 0.1
            // and extra 0.1, a quad 0.4 long and 0.2 wide.
            extra = glm::length(seen) * m_stretch * 0.5f;
        }
        const Vec3 right = glm::cross(normal, up) * reach;
        const Color32 color = system.ColorOf(particle);
        const auto corner = [&](Vec2 a_uv) {
            const Vec2 side = a_uv * 2.0f - 1.0f;
            return Vertex{center + right * side.x + up * (reach + extra) * side.y, normal, color, a_uv};
        };
        a_geometry.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
}

void ParticleRenderer::AddMeshes(Geometry& a_geometry) const {
    if (!m_mesh) return;
    const ParticleSystem& system = *m_system;
    const Mat4 toWorld = system.SimulationToWorld();
    const float scale = glm::length(toWorld[1]);
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        // The spin is applied first, about an axis of the object, and then the object's rotation,
        // even when the particles are simulated in world space.
        const Mat4 placement = ComposeMatrix(toWorld * Vec4(particle.position, 1.0f),
                                             GetTransform().Rotation() * AngleAxis(particle.rotation, m_spinAxis),
                                             Vec3(system.SizeOf(particle) * scale));
        a_geometry.Append(m_mesh->Get(), m_mesh->GetSubmesh(0), placement, system.ColorOf(particle));
    }
}
