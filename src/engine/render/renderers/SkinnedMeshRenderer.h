#pragma once

#include <vector>

#include "engine/render/renderers/Renderer.h"

/// How a mesh hangs on its bones.
struct Skin {
    struct Influence {
        glm::ivec4 bones;
        Vec4 weights;
    };

    std::vector<Influence> influences;  ///< one for each vertex
    std::vector<Mat4> meshToBone;       ///< one for each bone, in the pose in which the mesh was made
};

/// A mesh that bends with its bones. It comes from a model with a skin.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& a_fields);

    /// Throws DataError when the three do not fit together.
    void SetSkinnedMesh(Asset<Mesh> a_mesh, Skin a_skin, std::vector<Handle<Transform>> a_bones);
    /// The mesh in its present pose, in this object's space.
    Asset<Mesh> BakeMesh() const;

    Bounds WorldBounds() const override;

private:
    /// Shared between copies of the component; data cannot name one.
    struct SharedSkin {
        Asset<const Skin> skin;
    };
    friend struct Codec<SharedSkin>;

    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;
    void CheckFit() const;
    std::vector<Mat4> BoneMatrices() const;
    void Pose(Geometry& a_posed) const;

    Asset<Mesh> m_mesh;
    SharedSkin m_skin;
    std::vector<Handle<Transform>> m_bones;

    Mesh m_posed;
};
