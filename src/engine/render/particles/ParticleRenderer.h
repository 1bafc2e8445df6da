#pragma once

#include <utility>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Renderer.h"

/// Draws the particles of the system on its object, the oldest first.
class ParticleRenderer final : public Renderer {
public:
    /// Billboards face the camera, Stretched ones lie along their motion and Flat ones on the ground.
    NESTED_ENUM(Mode, Billboard, Stretched, Flat, Mesh);

    static void Describe(Fields<ParticleRenderer>& a_fields);

    const Asset<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(Asset<Mesh> a_mesh) { m_mesh = std::move(a_mesh); }

    Bounds WorldBounds() const override;

private:
    void OnStart() override;
    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;
    void AddQuads(const Camera& a_camera, Geometry& a_geometry) const;
    void AddMeshes(Geometry& a_geometry) const;

    Mode m_mode = Mode::Billboard;
    Asset<Mesh> m_mesh;
    Vec3 m_spinAxis = k_forward;  ///< of a mesh, in the object's space
    float m_stretch = 0.05f;      ///< seconds of motion added to a stretched particle's length

    Handle<ParticleSystem> m_system;
    Mesh m_built;
    Geometry m_building;  ///< this frame's, until it is found to differ
};
