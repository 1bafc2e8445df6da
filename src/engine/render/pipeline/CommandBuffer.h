#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/geometry/Mesh.h"
#include "engine/render/shading/Material.h"

/// The points of a camera's work at which a command buffer can run.
enum class CameraEvent { BeforeOpaque, AfterEverything };

/// Extra drawing for a camera.
class CommandBuffer {
public:
    struct Command {
        Asset<Mesh> mesh;
        Mat4 matrix;
        Asset<Material> material;
        int submesh;
        int pass;
    };

    void DrawMesh(Asset<Mesh> a_mesh, const Mat4& a_matrix, Asset<Material> a_material, int a_submesh, int a_pass) {
        m_commands.push_back({std::move(a_mesh), a_matrix, std::move(a_material), a_submesh, a_pass});
    }
    std::span<const Command> Commands() const { return m_commands; }

private:
    std::vector<Command> m_commands;
};
