// A model file, read as the game reads each one: what it gives must hold together as the renderer and physics use it.
#include <cstdlib>
#include <string>

#include "engine/render/geometry/GltfReader.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    Model model;
    try {
        model = ReadGltf(std::string(FuzzGame::Text(a_data, a_size)), "fuzz.glb");
    } catch (const DataError&) {
        return 0;
    }
    for (const Model::Part& part : model.parts) {
        const Mesh& mesh = *part.mesh;
        const std::size_t vertices = mesh.VertexCount();
        std::size_t corners = 0;
        mesh.ForEachCorner([&](Vec3) { ++corners; });
        mesh.GetBounds();
        const Geometry& geometry = mesh.Get();
        if (geometry.vertices.size() != vertices || corners != geometry.indices.size()) std::abort();
        for (const std::uint32_t index : geometry.indices) {
            if (index >= vertices) std::abort();
        }
        // A mesh of no primitives is one empty submesh.
        if (!part.surfaces.empty() && std::ssize(part.surfaces) != mesh.SubmeshCount()) std::abort();
        for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
            const Submesh run = mesh.GetSubmesh(submesh);
            if (run.firstIndex + run.indexCount > geometry.indices.size()) std::abort();
        }
    }
    return 0;
}
