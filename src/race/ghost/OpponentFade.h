#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Material;
class MeshRenderer;

/// Turns an opponent's car see-through, so that it never hides the player's.
class OpponentFade final : public Component {
public:
    /// Gives the car's paint and details a ghostly copy each, and switches its other renderers off.
    void MakeGhostCopies(const Asset<Material>& a_ghostMaterial);
    /// 0 is the car itself, 1 its ghost alone.
    void SetDensity(float a_density);

private:
    void AddCopyOf(const MeshRenderer& a_renderer) const;

    std::vector<Handle<MeshRenderer>> m_carRenderers;
    Asset<Material> m_ghostCarMaterialInstance;
};
