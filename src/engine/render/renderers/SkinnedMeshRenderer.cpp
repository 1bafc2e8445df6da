/*
 * Bends a mesh on the CPU by blending bone matrices for each vertex. SetSkinnedMesh and reading
 * both end in CheckFit, which ensures the matching sizes on which Pose relies when it indexes.
 * Pose works in the object's space, for AddItems as well as BakeMesh, while WorldBounds estimates
 * from the same matrices without posing.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"

template <>
struct Codec<SkinnedMeshRenderer::SharedSkin> {
    static void Read(const DataReader& a_reader, SkinnedMeshRenderer::SharedSkin&) {
        a_reader.Fail("a skin comes only from a model");
    }
};

REGISTER_TYPE(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& a_fields) {
    a_fields.Base<Renderer>().FIELD(m_mesh).FIELD(m_skin).FIELD(m_bones);
    a_fields.AfterRead(&SkinnedMeshRenderer::CheckFit);
}

void SkinnedMeshRenderer::SetSkinnedMesh(Asset<Mesh> a_mesh, Skin a_skin, std::vector<Handle<Transform>> a_bones) {
    const auto isKnown = [count = static_cast<int>(a_bones.size())](const Skin::Influence& a_influence) {
        // Clamping changes an index outside 0..count - 1: with 3 bones, a 3 becomes 2 and the
        // comparison fails. All four indices have to be valid, even at weight 0, as Pose reads
        // each one.
        return glm::clamp(a_influence.bones, 0, count - 1) == a_influence.bones;
    };
    // The test for no bones comes first, since a clamp to 0..-1 has no meaning.
    if (a_bones.empty() || !std::ranges::all_of(a_skin.influences, isKnown)) throw DataError("a skin lacks a bone");
    m_mesh = std::move(a_mesh);
    m_skin = {std::make_shared<Skin>(std::move(a_skin))};
    m_bones = std::move(a_bones);
    CheckFit();
}

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    auto baked = std::make_shared<Mesh>();
    Pose(baked->Edit());
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // Each vertex lies between the places to which its bones would take it.
    Bounds bounds;
    for (const Mat4& matrix : BoneMatrices()) {
        const Bounds moved = m_mesh->GetBounds().Transformed(GetTransform().LocalToWorld() * matrix);
        bounds.Include(moved.min);
        bounds.Include(moved.max);
    }
    return bounds;
}

void SkinnedMeshRenderer::AddItems(const Camera&, DrawItem a_item, DrawList& a_list) {
    Pose(m_posed.Edit());
    a_item.localToWorld = GetTransform().LocalToWorld();
    AddSubmeshes(m_posed, a_item, a_list);
}

void SkinnedMeshRenderer::CheckFit() const {
    const Skin* skin = m_skin.skin.get();
    if (skin && (!m_mesh || skin->influences.size() != m_mesh->Get().vertices.size() ||
                 skin->meshToBone.size() != m_bones.size())) {
        throw DataError("the skin does not fit the mesh and its bones");
    }
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices;
    if (!m_skin.skin) return matrices;
    const Mat4 worldToLocal = GetTransform().WorldToLocal();
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        // Read from right to left: from the mesh to the bone's space, to the world, to this
        // object's space. A missing bone still adds an entry, so that the indices keep naming the
        // same bones.
        matrices.push_back(m_bones[i] ? worldToLocal * m_bones[i]->LocalToWorld() * m_skin.skin->meshToBone[i]
                                      : Mat4());
    }
    return matrices;
}

void SkinnedMeshRenderer::Pose(Geometry& a_posed) const {
    if (!m_skin.skin) return;
    // Each pose starts from the unbent mesh; blending over the last one would add up the bends.
    a_posed = m_mesh->Get();
    const std::vector<Mat4> bones = BoneMatrices();
    for (std::size_t i = 0; i < a_posed.vertices.size(); ++i) {
        const Skin::Influence& influence = m_skin.skin->influences[i];
        Mat4 blend(0.0f);
        for (int k = 0; k < 4; ++k) blend += bones[influence.bones[k]] * influence.weights[k];
        Vertex& vertex = a_posed.vertices[i];
        vertex.position = blend * Vec4(vertex.position, 1.0f);
        // The 3x3 part leaves out translation, which must not affect a direction, and normalizing
        // removes the change of length that scale and blending bring.
        vertex.normal = Normalized(glm::mat3(blend) * vertex.normal);
    }
}
