#include "engine/render/geometry/GltfReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include <glm/ext/vector_float1.hpp>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/core/Memory.h"
#include "engine/render/geometry/GlbChunks.h"

namespace {

constexpr Vec3 k_mirror{-1.0f, 1.0f, 1.0f};

/// Checked access to the numbers of one accessor. Of a missing one, IsEmpty is all that may be asked.
class Column {
public:
    Column(const tinygltf::Model& a_file, int a_index) {
        if (a_index < 0) return;
        m_accessor = &a_file.accessors.at(a_index);
        const tinygltf::BufferView& view = a_file.bufferViews.at(m_accessor->bufferView);
        const std::vector<unsigned char>& bytes = a_file.buffers.at(view.buffer).data;
        m_width = tinygltf::GetNumComponentsInType(m_accessor->type);
        m_stride = m_accessor->ByteStride(view);
        const int element = m_width * tinygltf::GetComponentSizeInBytes(m_accessor->componentType);
        const std::size_t start = view.byteOffset + m_accessor->byteOffset;
        if (m_stride <= 0 || Count() > bytes.size() || start > bytes.size() ||
            (Count() > 0 && start + (Count() - 1) * m_stride + element > bytes.size())) {
            throw DataError("an accessor runs past its buffer");
        }
        m_data = bytes.data() + start;
    }

    bool IsEmpty() const { return Count() == 0; }
    std::size_t Count() const { return m_accessor ? m_accessor->count : 0; }

    double Number(std::size_t a_row, int a_component = 0) const {
        if (a_row >= Count() || a_component >= m_width) throw DataError("an accessor is too short");
        const unsigned char* row = m_data + a_row * m_stride;
        return OfItsKind([&]<class T>(std::type_identity<T>) { return Decode<T>(row, a_component); });
    }
    /// Components that the accessor lacks are 1.
    Vec4 Vector(std::size_t a_row) const {
        return Widened([&](int a_component) { return Number(a_row, a_component); });
    }
    /// Whether its numbers are 16 bits, each standing for a fraction of the largest.
    bool IsNormalized16() const {
        return m_accessor && m_accessor->normalized &&
               m_accessor->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    }

    /// Calls a_visit(row, number) for each of the first a_rows rows, where number(i) is what Number(row, i) gives. A
    /// model has hundreds of thousands of corners, so the kind of number is found once, not for each.
    template <class Visit>
    void ForEachRow(std::size_t a_rows, const Visit& a_visit) const {
        if (a_rows == 0) return;
        if (a_rows > Count()) throw DataError("an accessor is too short");
        OfItsKind([&]<class T>(std::type_identity<T>) {
            for (std::size_t row = 0; row < a_rows; ++row) {
                const unsigned char* data = m_data + row * m_stride;
                a_visit(row, [&](int a_component) {
                    if (a_component >= m_width) throw DataError("an accessor is too short");
                    return Decode<T>(data, a_component);
                });
            }
        });
    }
    /// As ForEachRow, with each row as Vector gives it.
    template <class Visit>
    void ForEachVector(std::size_t a_rows, const Visit& a_visit) const {
        ForEachRow(a_rows, [&](std::size_t a_row, const auto& a_number) { a_visit(a_row, Widened(a_number)); });
    }

private:
    /// Calls a_visit with the type of the accessor's numbers.
    template <class Visit>
    auto OfItsKind(const Visit& a_visit) const -> decltype(a_visit(std::type_identity<float>())) {
        switch (m_accessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return a_visit(std::type_identity<float>());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return a_visit(std::type_identity<std::uint8_t>());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return a_visit(std::type_identity<std::uint16_t>());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return a_visit(std::type_identity<std::uint32_t>());
            default: throw DataError("an accessor holds an unsupported kind of number");
        }
    }

    template <class Number>
    Vec4 Widened(const Number& a_number) const {
        Vec4 vector(1.0f);
        for (int i = 0; i < std::min(m_width, 4); ++i) vector[i] = static_cast<float>(a_number(i));
        return vector;
    }

    template <class T>
    double Decode(const unsigned char* a_row, int a_component) const {
        T value;
        std::memcpy(&value, a_row + a_component * sizeof(T), sizeof(T));
        return m_accessor->normalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
    }

    const tinygltf::Accessor* m_accessor = nullptr;
    const unsigned char* m_data = nullptr;
    int m_width = 0;
    int m_stride = 0;
};

Column Attribute(const tinygltf::Model& a_file, const tinygltf::Primitive& a_primitive, const char* a_name) {
    const auto attribute = a_primitive.attributes.find(a_name);
    return {a_file, attribute != a_primitive.attributes.end() ? attribute->second : -1};
}

Color ToScreenColor(Vec4 a_linear) {
    const Vec4 color = glm::convertLinearToSRGB(a_linear);
    return {color.r, color.g, color.b, a_linear.a};
}

/// As ToScreenColor, for a colour of 16-bit fractions, each channel from a table worked out once: every corner of the
/// scenery has such a colour, and working it out costs a power for each channel.
Color ToScreenColor16(Vec4 a_linear) {
    static const std::vector<float> s_screen = [] {
        std::vector<float> screen(std::numeric_limits<std::uint16_t>::max() + 1);
        for (std::size_t i = 0; i < screen.size(); ++i) {
            const auto linear = static_cast<float>(static_cast<double>(i) / std::numeric_limits<std::uint16_t>::max());
            screen[i] = glm::convertLinearToSRGB(glm::vec1(linear)).x;
        }
        return screen;
    }();
    const auto screen = [](float a_channel) {
        return s_screen[static_cast<std::size_t>(std::lround(a_channel * std::numeric_limits<std::uint16_t>::max()))];
    };
    return {screen(a_linear.r), screen(a_linear.g), screen(a_linear.b), a_linear.a};
}

Mat4 Mirrored(const Mat4& a_matrix) {
    const Mat4 mirror = ComposeMatrix({}, {}, k_mirror);
    return mirror * a_matrix * mirror;
}

/// Adds one primitive's corners and triangles to the end of a_geometry, as a submesh of its own. Normals that it lacks
/// are made from its corners, unless they are to be made later.
void AppendPrimitive(const tinygltf::Model& a_file, const tinygltf::Primitive& a_primitive, bool a_normalsLater,
                     Geometry& a_geometry) {
    if (a_primitive.mode != TINYGLTF_MODE_TRIANGLES) throw DataError("only triangles can be drawn");
    const Column positions = Attribute(a_file, a_primitive, "POSITION");
    const Column normals = Attribute(a_file, a_primitive, "NORMAL");
    const Column colors = Attribute(a_file, a_primitive, "COLOR_0");
    const Column uvs = Attribute(a_file, a_primitive, "TEXCOORD_0");
    const std::size_t base = a_geometry.vertices.size();
    a_geometry.vertices.resize(base + positions.Count());
    const std::size_t corners = positions.Count();
    const auto vertex = [&](std::size_t a_row) -> Vertex& { return a_geometry.vertices[base + a_row]; };
    positions.ForEachVector(
        corners, [&](std::size_t a_row, Vec4 a_position) { vertex(a_row).position = Vec3(a_position) * k_mirror; });
    if (!normals.IsEmpty()) {
        normals.ForEachVector(
            corners, [&](std::size_t a_row, Vec4 a_normal) { vertex(a_row).normal = Vec3(a_normal) * k_mirror; });
    }
    if (!colors.IsEmpty()) {
        const auto convert = colors.IsNormalized16() ? ToScreenColor16 : ToScreenColor;
        colors.ForEachVector(corners, [&](std::size_t a_row, Vec4 a_color) { vertex(a_row).color = convert(a_color); });
    }
    if (!uvs.IsEmpty()) {
        uvs.ForEachRow(corners, [&](std::size_t a_row, const auto& a_number) {
            vertex(a_row).uv = {a_number(0), 1.0 - a_number(1)};
        });
    }

    const Column indices(a_file, a_primitive.indices);
    const std::size_t first = a_geometry.indices.size();
    const std::size_t count = (indices.IsEmpty() ? positions.Count() : indices.Count()) / 3 * 3;
    a_geometry.indices.resize(first + count);
    a_geometry.submeshes.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)});
    // Each triangle's second and third corners change places, which undoes the mirroring's turn of its front.
    const auto reversed = [](std::size_t a_i) { return a_i - a_i % 3 + (3 - a_i % 3) % 3; };
    const auto add = [&](std::size_t a_i, double a_index) {
        if (!(a_index >= 0.0 && a_index < static_cast<double>(corners))) throw DataError("an index is out of range");
        a_geometry.indices[first + reversed(a_i)] =
            static_cast<std::uint32_t>(base + static_cast<std::size_t>(a_index));
    };
    if (indices.IsEmpty()) {
        for (std::size_t i = 0; i < count; ++i) add(i, static_cast<double>(i));
    } else {
        indices.ForEachRow(count, [&](std::size_t a_row, const auto& a_number) { add(a_row, a_number(0)); });
    }
    if (normals.IsEmpty() && !a_normalsLater) a_geometry.RecalculateNormals(base, first);
}

/// Room for all of a mesh's corners and triangles at once: a model lives as long as its level, and growing by halves
/// would leave up to half of it unused.
void Reserve(const tinygltf::Model& a_file, const tinygltf::Mesh& a_mesh, Geometry& a_geometry) {
    std::size_t vertices = 0, indices = 0;
    for (const tinygltf::Primitive& primitive : a_mesh.primitives) {
        const std::size_t corners = Attribute(a_file, primitive, "POSITION").Count();
        const Column triangles(a_file, primitive.indices);
        vertices += corners;
        indices += (triangles.IsEmpty() ? corners : triangles.Count()) / 3 * 3;
    }
    a_geometry.vertices.reserve(vertices);
    a_geometry.indices.reserve(indices);
    a_geometry.submeshes.reserve(a_mesh.primitives.size());
}

Model::Surface ReadSurface(const tinygltf::Model& a_file, int a_material) {
    if (a_material < 0) return {};
    const tinygltf::Material& material = a_file.materials.at(a_material);
    const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
    return {material.name, ToScreenColor({factor.at(0), factor.at(1), factor.at(2), factor.at(3)})};
}

Model::Part ReadPart(const tinygltf::Model& a_file, const tinygltf::Mesh& a_mesh) {
    Model::Part part{.name = a_mesh.name, .mesh = std::make_shared<Mesh>()};
    Geometry& geometry = part.mesh->Edit();
    Reserve(a_file, a_mesh, geometry);
    // Such a mesh waits for its first draw without its normals.
    const bool compact = std::ranges::all_of(a_mesh.primitives, [&](const tinygltf::Primitive& a_primitive) {
        return Attribute(a_file, a_primitive, "NORMAL").IsEmpty() &&
               Attribute(a_file, a_primitive, "TEXCOORD_0").IsEmpty();
    });
    for (const tinygltf::Primitive& primitive : a_mesh.primitives) {
        AppendPrimitive(a_file, primitive, compact, geometry);
        part.surfaces.push_back(ReadSurface(a_file, primitive.material));

        const Column joints = Attribute(a_file, primitive, "JOINTS_0");
        const Column weights = Attribute(a_file, primitive, "WEIGHTS_0");
        for (std::size_t i = 0; i < joints.Count(); ++i)
            part.influences.push_back({joints.Vector(i), weights.Vector(i)});
    }
    // Before the next mesh is built, so that a model's meshes are never all held at full size.
    if (compact) part.mesh->Compact();
    return part;
}

void ReadPlacement(const tinygltf::Node& a_from, Model::Node& a_node) {
    if (a_from.translation.size() == 3) a_node.position = glm::make_vec3(a_from.translation.data());
    if (a_from.scale.size() == 3) a_node.scale = glm::make_vec3(a_from.scale.data());
    if (const auto& q = a_from.rotation; q.size() == 4) a_node.rotation = glm::dquat(q[3], q[0], q[1], q[2]);
    if (a_from.matrix.size() == 16) {
        const Mat4 matrix = glm::make_mat4(a_from.matrix.data());
        a_node.position = matrix[3];
        a_node.scale = {glm::length(matrix[0]) * Sign(glm::determinant(matrix)), glm::length(matrix[1]),
                        glm::length(matrix[2])};
        a_node.rotation = LookRotation(matrix[2], matrix[1]);
    }
    a_node.position *= k_mirror;
    a_node.rotation = {a_node.rotation.w, a_node.rotation.x, -a_node.rotation.y, -a_node.rotation.z};
}

void ReadSkin(const tinygltf::Model& a_file, const tinygltf::Skin& a_skin, Model::Node& a_node) {
    a_node.bones = a_skin.joints;
    a_node.meshToBone.resize(a_skin.joints.size());
    const Column matrices(a_file, a_skin.inverseBindMatrices);
    if (matrices.IsEmpty()) return;
    for (std::size_t bone = 0; bone < a_node.bones.size(); ++bone) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(matrices.Number(bone, i));
        a_node.meshToBone[bone] = Mirrored(matrix);
    }
}

Model::Node ReadNode(const tinygltf::Model& a_file, const tinygltf::Node& a_from) {
    Model::Node node{.name = a_from.name, .part = a_from.mesh, .children = a_from.children};
    if (a_from.extras.Has("layer")) node.layer = a_from.extras.Get("layer").Get<std::string>();
    ReadPlacement(a_from, node);
    if (a_from.skin >= 0) ReadSkin(a_file, a_file.skins.at(a_from.skin), node);
    return node;
}

/// Hands back a file's bytes as its meshes are built in order, since a model's buffer is about as large as its geometry
/// and the two would otherwise be held together. What a later mesh or a skin reads is kept.
class BytesOnceRead {
public:
    explicit BytesOnceRead(tinygltf::Model& a_file)
        : m_file(a_file),
          m_keptFrom(a_file.buffers.size(), std::vector<std::size_t>(a_file.meshes.size() + 1, k_none)) {
        const std::size_t meshes = a_file.meshes.size();
        for (const tinygltf::Skin& skin : a_file.skins) Keep(skin.inverseBindMatrices, meshes);
        for (std::size_t mesh = 0; mesh < meshes; ++mesh) {
            for (const tinygltf::Primitive& primitive : a_file.meshes[mesh].primitives) {
                Keep(primitive.indices, mesh);
                for (const auto& [name, accessor] : primitive.attributes) Keep(accessor, mesh);
            }
        }
        for (std::vector<std::size_t>& keptFrom : m_keptFrom) {
            for (std::size_t mesh = meshes; mesh-- > 0;) keptFrom[mesh] = std::min(keptFrom[mesh], keptFrom[mesh + 1]);
        }
    }

    /// Once the meshes before a_mesh have been built.
    void Before(std::size_t a_mesh) {
        for (std::size_t buffer = 0; buffer < m_keptFrom.size(); ++buffer) {
            std::vector<unsigned char>& bytes = m_file.buffers[buffer].data;
            Memory::ReturnUnread(bytes.data(), std::min(m_keptFrom[buffer][a_mesh], bytes.size()));
        }
    }

private:
    static constexpr std::size_t k_none = std::numeric_limits<std::size_t>::max();

    /// A reference that the file lacks is left for the reading to find.
    void Keep(int a_accessor, std::size_t a_mesh) {
        if (a_accessor < 0 || a_accessor >= std::ssize(m_file.accessors)) return;
        const tinygltf::Accessor& accessor = m_file.accessors[a_accessor];
        if (accessor.bufferView < 0 || accessor.bufferView >= std::ssize(m_file.bufferViews)) return;
        const tinygltf::BufferView& view = m_file.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || view.buffer >= std::ssize(m_file.buffers)) return;
        std::size_t& keptFrom = m_keptFrom[view.buffer][a_mesh];
        keptFrom = std::min(keptFrom, view.byteOffset + accessor.byteOffset);
    }

    tinygltf::Model& m_file;
    /// Of each buffer, by mesh: the first byte that it or a later mesh reads.
    std::vector<std::vector<std::size_t>> m_keptFrom;
};

/// Lets go of the file's bytes once they are parsed, because the parsed model holds a copy of them.
tinygltf::Model Parse(std::string a_bytes) {
    GlbChunks chunks(a_bytes);
    const std::string json = chunks.NamedJson();
    tinygltf::Model file;
    std::string error;
    std::string warning;
    tinygltf::TinyGLTF parser;
    // The parser reaches no file but the buffers that this one holds, so a model cannot name other files.
    parser.SetFsCallbacks(chunks.Callbacks());
    if (!parser.LoadASCIIFromString(&file, &error, &warning, json.data(), static_cast<unsigned>(json.size()), "")) {
        throw DataError(error);
    }
    std::string().swap(a_bytes);
    return file;
}

}  // namespace

Model ReadGltf(std::string a_bytes, std::string_view a_source) {
    try {
        tinygltf::Model file = Parse(std::move(a_bytes));
        Model model;
        BytesOnceRead bytes(file);
        for (std::size_t mesh = 0; mesh < file.meshes.size(); ++mesh) {
            model.parts.push_back(ReadPart(file, file.meshes[mesh]));
            bytes.Before(mesh + 1);
        }
        for (const tinygltf::Node& node : file.nodes) model.nodes.push_back(ReadNode(file, node));
        if (!file.scenes.empty()) model.roots = file.scenes.at(std::max(file.defaultScene, 0)).nodes;
        return model;
    } catch (const DataError& error) {
        throw DataError(Format("{0}: {1}", a_source, error.what()));
    } catch (const std::out_of_range&) {
        throw DataError(Format("{0}: refers to something that it lacks", a_source));
    }
}
