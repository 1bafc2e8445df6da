/*
 * Loads .glb files as models and turns a model into a tree of scene objects. Load gives each mesh
 * a reader that parses the file again, so that its geometry can be freed and fetched later.
 * MakeObject places the nodes from the roots down and then adds renderers; the template format
 * registered here takes the same path. A bad node, part or bone index raises std::out_of_range in
 * the placer and leaves MakeObject as a DataError.
 */
#include "engine/render/geometry/Model.h"

#include <algorithm>

#include "engine/render/geometry/GltfReader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace {

class ModelPlacer {
public:
    explicit ModelPlacer(const Model& a_model) : m_model(a_model), m_objects(a_model.nodes.size()) {}

    void AddNode(int a_index, SceneObject& a_parent) {
        // at() rejects a bad index, a negative one included, before it is used unchecked on
        // m_objects, which is as long.
        const Model::Node& node = m_model.nodes.at(a_index);
        // This also ends a loop: if node 1 has child 2 and that has child 1, node 1 is found
        // already placed, since its object is recorded before its children are visited.
        if (m_objects[a_index]) throw DataError(node.name + " has two parents");
        SceneObject& object = a_parent.Adopt(std::make_unique<SceneObject>(node.name));
        m_objects[a_index] = &object;
        object.GetTransform().SetLocalPosition(node.position);
        object.GetTransform().SetLocalRotation(node.rotation);
        object.GetTransform().SetLocalScale(node.scale);
        if (!node.layer.empty()) object.SetLayer(Layers::Read(DataReader(Json(node.layer), node.name)));
        for (const int child : node.children) AddNode(child, object);
    }

    /// After all nodes, because a skin can name any of them.
    void AddRenderers() {
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            const Model::Node& node = m_model.nodes[i];
            // A node that no root leads to has no object.
            if (!m_objects[i] || node.part < 0) continue;
            const Model::Part& part = m_model.parts.at(node.part);
            std::vector<Asset<Material>> materials;
            for (const Model::Surface& surface : part.surfaces) materials.push_back(MaterialFor(surface));
            AddRenderer(node, part, *m_objects[i]).SetSharedMaterials(std::move(materials));
        }
    }

private:
    Renderer& AddRenderer(const Model::Node& a_node, const Model::Part& a_part, SceneObject& a_object) {
        if (a_node.bones.empty()) {
            auto& rigid = a_object.AddComponent<MeshRenderer>();
            rigid.SetMesh(a_part.mesh);
            return rigid;
        }
        std::vector<Handle<Transform>> bones;
        // A bone that was not placed gets an empty handle, so that the later ones keep their
        // places in the list.
        for (const int bone : a_node.bones)
            bones.emplace_back(m_objects.at(bone) ? &m_objects[bone]->GetTransform() : nullptr);
        auto& skinned = a_object.AddComponent<SkinnedMeshRenderer>();
        skinned.SetSkinnedMesh(a_part.mesh, {a_part.influences, a_node.meshToBone}, std::move(bones));
        return skinned;
    }

    Asset<Material> MaterialFor(const Model::Surface& a_surface) {
        const std::string address = "materials/" + a_surface.material;
        if (Assets::FindFile(address + ".json")) return Assets::Require<Material>(address);
        const auto material = Material::Create("Lit");
        material->SetColor("_Color", a_surface.color);
        return material;
    }

    const Model& m_model;
    // Indexed as the model's nodes are, and null until a node is placed; the parents own the
    // objects.
    std::vector<SceneObject*> m_objects;
};

std::unique_ptr<SceneObject> ReadAsTemplate(const std::string& a_address) {
    return Assets::Require<Model>(a_address)->MakeObject(Path(a_address).filename());
}

[[maybe_unused]] const bool g_registered = Template::AddFormat(".glb", ReadAsTemplate);

}  // namespace

Asset<Model> Model::Load(const std::string& a_address) {
    const std::string file = a_address + ".glb";
    auto model = std::make_shared<Model>(ReadGltf(Assets::ReadFile(file), file));
    for (std::size_t i = 0; i < model->parts.size(); ++i) {
        // Captures the file name and index, not the model, which would make a mesh keep its own
        // owner alive.
        model->parts[i].mesh->SetReader([file, i] {
            Model again = ReadGltf(Assets::ReadFile(file), file);
            if (i >= again.parts.size()) throw DataError(file + ": has lost a mesh");
            // Edit gives full vertices even for a compact mesh; the rest of the second model is
            // dropped.
            return std::move(again.parts[i].mesh->Edit());
        });
    }
    return model;
}

Asset<Mesh> Model::FindMesh(std::string_view a_name) const {
    // With no parts, begin() is end(), so an empty name gives null too. Of parts with the same
    // name, the first is found.
    const auto part = a_name.empty() ? parts.begin() : std::ranges::find(parts, a_name, &Part::name);
    return part != parts.end() ? part->mesh : nullptr;
}

std::unique_ptr<SceneObject> Model::MakeObject(std::string a_name) const {
    auto object = std::make_unique<SceneObject>(std::move(a_name));
    try {
        ModelPlacer placer(*this);
        for (const int root : roots) placer.AddNode(root, *object);
        placer.AddRenderers();
    } catch (const std::out_of_range&) {
        throw DataError(object->Name() + ": a node refers to something that the model lacks");
    }
    return object;
}
