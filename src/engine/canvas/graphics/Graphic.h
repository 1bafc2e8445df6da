#pragma once

#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/UIMesh.h"

class Material;
class Texture;

/// Something that a canvas draws and the pointer can hit. By itself it is a rectangle of one colour.
class Graphic : public UIComponent {
public:
    static void Describe(Fields<Graphic>& a_fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color a_color);
    /// Multiplies the colour. It belongs to the control whose state this graphic shows.
    Color Tint() const { return m_tint; }
    void SetTint(Color a_tint);
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool a_target) { m_raycastTarget = a_target; }
    /// Null for the canvas's own shaders.
    const Asset<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Asset<Material> a_material);

    /// The picture that the mesh shows. Without one, its coordinates lie in the atlas of distance fields.
    virtual Asset<Texture> Picture() const { return nullptr; }
    /// Filled anew only after SetMeshDirty or a change of size.
    const UIMesh& GetMesh();
    void SetMeshDirty();

    void OnFieldsChanged() override { SetMeshDirty(); }

protected:
    /// The mesh comes empty.
    virtual void FillMesh(UIMesh& a_mesh);

    /// Sets a member that the mesh depends on.
    template <class T>
    void Restyle(T& a_member, T a_value) {
        if (a_member == a_value) return;
        a_member = std::move(a_value);
        SetMeshDirty();
    }

private:
    Color m_color;
    bool m_raycastTarget = true;
    Asset<Material> m_material;

    Color m_tint;
    UIMesh m_mesh;
    Rect m_meshBounds;
    bool m_meshDirty = true;
};
