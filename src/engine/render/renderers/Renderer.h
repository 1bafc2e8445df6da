#pragma once

#include <span>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Component.h"

/// The base of components that draw. It is seen while enabled, by cameras whose mask has its object's layer.
/// In data, "m_materials" is a list, or "m_material" a single one.
class Renderer : public Component, public RenderSource {
public:
    static void Describe(Fields<Renderer>& a_fields);

    /// One for each submesh; others may use them too. An entry can be null.
    std::span<const Asset<Material>> SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Asset<Material>> a_materials);
    /// The first, or null.
    Asset<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(Asset<Material> a_material);
    /// Copies that this renderer alone uses, made at the first call.
    std::span<const Asset<Material>> OwnMaterials();
    Asset<Material> OwnMaterial();

    /// Among transparent things, a higher one is drawn later.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int a_order) { m_sortingOrder = a_order; }
    /// Whether baked shadows darken it; if not, its shader gets "_IgnoreShadows" = 1.
    bool ReceivesShadows() const { return m_receivesShadows; }
    void SetReceivesShadows(bool a_receives) { m_receivesShadows = a_receives; }

    virtual Bounds WorldBounds() const = 0;
    /// Raised when a camera that sees it is about to draw it. A listener may move it or change its materials.
    Multicast<Camera&>& WillRender() { return m_willRender; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds items that start as copies of a_item, which holds the first material and what follows from the fields.
    virtual void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) = 0;
    /// One item for each material. Surplus materials draw the last submesh again.
    void AddSubmeshes(const Mesh& a_mesh, DrawItem a_item, DrawList& a_list) const;

private:
    void Submit(Camera& a_camera, DrawList& a_list) final;

    std::vector<Asset<Material>> m_materials;
    Asset<Material> m_material;  ///< only while being read
    int m_sortingOrder = 0;
    bool m_receivesShadows = true;
    float m_drawDistance = 0.0f;  ///< metres from a camera beyond which it is left out; 0 for no limit

    bool m_ownsMaterials = false;
    Multicast<Camera&> m_willRender;
};
