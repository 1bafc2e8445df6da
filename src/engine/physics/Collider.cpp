/*
 * Gives the physics the outline and middle of a collider, in the collider's own space, and tells
 * PhysicsWorld when they need reading again. Changes do not touch Bullet here: they invalidate the
 * object. A box computes its outline from two fields, while a mesh collider gathers it from the
 * renderers at and below it.
 */
#include "engine/physics/Collider.h"

#include <cstdint>
#include <utility>

#include "engine/core/math/Bounds.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(MeshCollider);

namespace {

/// Calls back with each mesh drawn at or below the collider, and the matrix that takes it into the collider's space.
template <class Visitor>
void VisitMeshes(const Collider& a_collider, Visitor a_visit) {
    // Corners go from the renderer's space to the world and from there to the collider's, so
    // children may be moved or turned freely.
    const Mat4 worldToLocal = a_collider.GetTransform().WorldToLocal();
    for (const MeshRenderer* renderer : a_collider.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->GetMesh()) a_visit(*renderer->GetMesh(), worldToLocal * renderer->GetTransform().LocalToWorld());
    }
}

}  // namespace

void Collider::Describe(Fields<Collider>& a_fields) {
    a_fields.Base<Component>().FIELD(m_isTrigger).FIELD(m_friction).FIELD(m_bounciness);
}

void Collider::SetTrigger(bool a_isTrigger) {
    // std::exchange returns the old value, so setting the same one again rebuilds nothing.
    if (std::exchange(m_isTrigger, a_isTrigger) != a_isTrigger) Reshape();
}

PhysicsBody* Collider::AttachedBody() const {
    return GetComponent<PhysicsBody>();
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Invalidate(Object());
}

void Collider::Reshape() {
    // A disabled collider can skip this, since OnEnable calls it again.
    if (IsActiveAndEnabled()) PhysicsWorld::Current().Invalidate(Object());
}

void BoxCollider::Describe(Fields<BoxCollider>& a_fields) {
    a_fields.Base<Collider>().FIELD(m_center).FIELD(m_size);
}

Collider::Outline BoxCollider::GetOutline() const {
    Outline outline;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            // Centre (0, 1, 0) and size (2, 2, 2) give corners with x from -1 to 1 and y from 0 to
            // 2.
            for (const float z : {-0.5f, 0.5f}) outline.points.push_back(m_center + m_size * Vec3(x, y, z));
        }
    }
    return outline;
}

void MeshCollider::Describe(Fields<MeshCollider>& a_fields) {
    a_fields.Base<Collider>().FIELD(m_convex);
}

Collider::Outline MeshCollider::GetOutline() const {
    Outline outline{.isConvex = m_convex};
    VisitMeshes(*this, [&](const Mesh& a_mesh, const Mat4& a_matrix) {
        a_mesh.ForEachCorner([&](Vec3 a_corner) { outline.points.emplace_back(a_matrix * Vec4(a_corner, 1.0f)); });
    });
    return outline;
}

// The middle of the box round all the meshes, not an average of corners: parts spanning 0 to 2 and
// 4 to 10 along x give 5. With nothing drawn it is the object's origin.
Vec3 MeshCollider::Center() const {
    Bounds whole;
    VisitMeshes(*this, [&](const Mesh& a_mesh, const Mat4& a_matrix) {
        const Bounds part = a_mesh.GetBounds().Transformed(a_matrix);
        if (part.IsEmpty()) return;
        whole.Include(part.min);
        whole.Include(part.max);
    });
    return whole.IsEmpty() ? Vec3() : whole.Center();
}
