/*
 * Turns a tree of nodes into the bytes of a binary glTF file. AddNodes walks the tree depth first
 * and fills the lists of one tinygltf model, whose entries refer to each other by the index that
 * Append returns. Vertices, indices and skin matrices go through AddAccessor into the single
 * buffer 0. On the way x is negated, colours become linear and equal corners are merged. A Writer
 * gathers everything in its model, so each one serves a single file.
 */
#include "assetgen/mesh/Glb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

namespace {

using PackedColor = glm::u16vec4;

struct PackedCorner {
    Vec3 position;
    Vec3 normal;
    PackedColor color;

    bool operator==(const PackedCorner&) const = default;
};

// Hashes the raw bytes, which works only while PackedCorner has no padding: two vectors of 12
// bytes and a colour of 8 make exactly 32. Padding could give equal corners different hashes.
struct CornerHash {
    std::size_t operator()(const PackedCorner& a_corner) const {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&a_corner), sizeof a_corner});
    }
};

/// Adding zero turns -0 into 0, so that equal corners have equal bytes.
Vec3 RightHanded(Vec3 a_vector) {
    return Vec3(-a_vector.x, a_vector.y, a_vector.z) + 0.0f;
}

// glTF expects vertex colours in linear light; alpha is only scaled. Sixteen bits keep dark shades
// apart that eight would merge. A channel of 0.5 becomes about 0.214 and is stored as 14027.
PackedColor Linear(Color a_color) {
    const Vec4 clamped = glm::clamp(Vec4(a_color.r, a_color.g, a_color.b, a_color.a), 0.0f, 1.0f);
    return PackedColor(glm::round(glm::convertSRGBToLinear(clamped) * 65535.0f));
}

class Writer {
public:
    std::string Write(std::span<const GlbNode> a_roots) {
        m_model.asset.version = "2.0";
        // AddAccessor writes to buffer 0, so it has to exist before the first node is added.
        m_model.buffers.emplace_back();
        m_model.scenes.emplace_back().nodes = AddNodes(a_roots);
        m_model.defaultScene = 0;
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_model, stream, false, true)) {
            throw std::runtime_error("the model cannot be encoded");
        }
        return std::move(stream).str();
    }

private:
    std::vector<int> AddNodes(std::span<const GlbNode> a_nodes) {
        std::vector<int> indices;
        for (const GlbNode& source : a_nodes) {
            tinygltf::Node node;
            tinygltf::Mesh mesh;
            node.name = mesh.name = source.name;
            const Vec3 position = RightHanded(source.position);
            node.translation = {position.x, position.y, position.z};
            // Negating x reverses turns about y and z but not those about x.
            node.rotation = {source.rotation.x, -source.rotation.y, -source.rotation.z, source.rotation.w};
            // The children come before the skin, which takes their indices as its joints.
            node.children = AddNodes(source.children);
            if (source.boneOf) node.skin = AddSkin(source, node.children);
            for (const GlbSurface& surface : source.surfaces) {
                if (!surface.shape.faces.empty()) mesh.primitives.push_back(AddPrimitive(surface, source));
            }
            if (!mesh.primitives.empty()) node.mesh = Append(m_model.meshes, std::move(mesh));
            indices.push_back(Append(m_model.nodes, std::move(node)));
        }
        return indices;
    }

    int AddSkin(const GlbNode& a_node, const std::vector<int>& a_joints) {
        std::vector<Mat4> meshToBone;
        for (const GlbNode& bone : a_node.children) {
            // A bone at rest is only shifted from the node, so its inverse is the opposite shift:
            // a bone at height 1.2 gets a matrix that moves points down by 1.2. A turn of the
            // child would be missing here.
            meshToBone.push_back(ComposeMatrix(-RightHanded(bone.position), Quat(), Vec3(1.0f)));
        }
        tinygltf::Skin skin;
        skin.joints = a_joints;
        skin.inverseBindMatrices = AddAccessor(meshToBone, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
        return Append(m_model.skins, std::move(skin));
    }

    void AddInfluences(const GlbNode& a_node, const std::vector<Vec3>& a_positions, tinygltf::Primitive& a_primitive) {
        std::vector<glm::u16vec4> joints;
        // The positions are already mirrored, so mirroring them again hands boneOf the point in
        // the game's own space. Its answer is an index into the children, which is also the order
        // of the joints.
        for (const Vec3& position : a_positions) joints.emplace_back(a_node.boneOf(RightHanded(position)), 0, 0, 0);
        const std::vector weights(joints.size(), Vec4(1, 0, 0, 0));
        a_primitive.attributes["JOINTS_0"] =
            AddAccessor(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4);
        a_primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
    }

    tinygltf::Primitive AddPrimitive(const GlbSurface& a_surface, const GlbNode& a_node) {
        std::unordered_map<PackedCorner, std::uint32_t, CornerHash> known;
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<PackedColor> colors;
        std::vector<std::uint32_t> indices;
        for (const Face& face : a_surface.shape.faces) {
            // Mirroring turns the cross product of the edges against the normal; taking the
            // corners as 0, 2, 1 turns it back and gives the counter-clockwise fronts that glTF
            // wants.
            for (const int i : {0, 2, 1}) {
                const Corner& corner = face.corners[i];
                const PackedCorner packed{RightHanded(corner.position),
                                          a_surface.normals ? RightHanded(corner.normal) : Vec3(),
                                          Linear(corner.color)};
                // The size before insertion is the index a new corner will get. A flat-shaded box
                // in one colour shrinks from 36 corners to 24 with normals, and to 8 without.
                const auto [entry, isNew] = known.try_emplace(packed, positions.size());
                indices.push_back(entry->second);
                if (!isNew) continue;
                positions.push_back(packed.position);
                normals.push_back(packed.normal);
                colors.push_back(packed.color);
            }
        }

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialIndex(a_surface.material);
        primitive.indices = AddAccessor(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        primitive.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        const auto [low, high] = a_surface.shape.Bounds();
        // Meant for the POSITION accessor, so this must run before the next AddAccessor. Negation
        // swaps the ends of x: from -1 to 3 becomes from -3 to 1.
        m_model.accessors.back().minValues = {-high.x, low.y, low.z};
        m_model.accessors.back().maxValues = {-low.x, high.y, high.z};
        primitive.attributes["COLOR_0"] =
            AddAccessor(colors, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4);
        m_model.accessors.back().normalized = true;
        if (a_surface.normals) {
            primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        }
        if (a_node.boneOf) AddInfluences(a_node, positions, primitive);
        return primitive;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& a_items, int a_componentType, int a_type) {
        std::vector<unsigned char>& data = m_model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // No padding is needed while every item is a multiple of 4 bytes, as all those used here
        // are. A 6-byte item could push later floats off their alignment.
        view.byteOffset = data.size();
        view.byteLength = a_items.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(a_items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(m_model.bufferViews, std::move(view));
        accessor.componentType = a_componentType;
        accessor.type = a_type;
        accessor.count = a_items.size();
        return Append(m_model.accessors, std::move(accessor));
    }

    int MaterialIndex(const std::string& a_name) {
        const auto found = std::ranges::find(m_model.materials, a_name, &tinygltf::Material::name);
        if (found != m_model.materials.end()) return static_cast<int>(found - m_model.materials.begin());
        tinygltf::Material material;
        material.name = a_name;
        // glTF takes a missing factor as 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        return Append(m_model.materials, std::move(material));
    }

    template <class T>
    static int Append(std::vector<T>& a_list, T a_item) {
        a_list.push_back(std::move(a_item));
        return static_cast<int>(a_list.size()) - 1;
    }

    tinygltf::Model m_model;
};

}  // namespace

std::string WriteGlb(std::span<const GlbNode> a_roots) {
    return Writer().Write(a_roots);
}
