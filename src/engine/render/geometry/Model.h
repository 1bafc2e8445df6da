#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

class SceneObject;

/// The content of ADDRESS.glb, in the engine's own terms: x mirrored, v upwards and colours as they look on screen.
/// A model's address also serves as a template's.
class Model {
public:
    struct Surface {
        std::string material;  ///< drawn with materials/NAME.json if there is one, else lit, in the colour
        Color color;
    };
    struct Part {
        std::string name;
        Asset<Mesh> mesh;
        std::vector<Surface> surfaces;  ///< one for each submesh
        std::vector<Skin::Influence> influences;
    };
    struct Node {
        std::string name;
        std::string layer;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.0f};
        int part = -1;
        std::vector<int> children;
        std::vector<int> bones;
        std::vector<Mat4> meshToBone;
    };

    std::vector<Part> parts;
    std::vector<Node> nodes;
    std::vector<int> roots;

    static Asset<Model> Load(const std::string& a_address);

    /// The first for an empty name; null when there is none.
    Asset<Mesh> FindMesh(std::string_view a_name) const;
    /// An object whose children are the root nodes. Throws DataError.
    std::unique_ptr<SceneObject> MakeObject(std::string a_name) const;
};
