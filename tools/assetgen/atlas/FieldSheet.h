#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/textures/Bitmap.h"

/// Packs distance fields into one grey picture.
class FieldSheet {
public:
    /// Each field goes on this many pixels beyond its cell. The last of them is for filtering to read.
    static constexpr int k_gutter = 3;

    /// From a point, in pixels from the cell's lower left corner, to the edge; negative inside.
    using Distance = std::function<float(Vec2)>;

    /// a_range is the distance from black to white. Pack sets a_uv, which must stay where it is until then.
    void Add(IVec2 a_size, float a_range, Distance a_distance, Rect& a_uv);
    Bitmap Pack();

private:
    struct Cell {
        IVec2 size;
        float range;
        Distance distance;
        Rect* uv;
        IVec2 position;
    };

    /// Gives the height used.
    int PlaceCells();
    static void Draw(const Cell& a_cell, Bitmap& a_picture);

    std::vector<Cell> m_cells;
};
