/*
 * Collects distance fields as cells and, on Pack, sorts them into rows, draws them in grey and
 * writes their uv rectangles back through the stored pointers. Cell positions count up from the
 * picture's bottom.
 */
#include "assetgen/atlas/FieldSheet.h"

#include <algorithm>
#include <utility>

#include "engine/core/data/Json.h"

namespace {

constexpr int k_width = 2048;

}  // namespace

void FieldSheet::Add(IVec2 a_size, float a_range, Distance a_distance, Rect& a_uv) {
    if (std::max(a_size.x, a_size.y) + 2 * k_gutter > k_width) throw DataError("a shape is larger than the atlas");
    m_cells.push_back({a_size, a_range, std::move(a_distance), &a_uv});
}

Bitmap FieldSheet::Pack() {
    Bitmap picture({k_width, PlaceCells()}, Bitmap::Channels::Gray);
    const Vec2 whole = picture.Size();
    for (const Cell& cell : m_cells) {
        Draw(cell, picture);
        *cell.uv = Rect::FromCorners(Vec2(cell.position) / whole, Vec2(cell.position + cell.size) / whole);
    }
    return picture;
}

int FieldSheet::PlaceCells() {
    // Tallest first, so that neighbours in a row have similar heights. Equal heights keep the
    // order they were added in, which makes the layout repeatable.
    std::ranges::stable_sort(m_cells, std::greater{}, [](const Cell& a_cell) { return a_cell.size.y; });
    IVec2 next;
    int top = 0;
    for (Cell& cell : m_cells) {
        const IVec2 room = cell.size + 2 * k_gutter;
        // A new row starts above the tallest cell so far.
        if (next.x + room.x > k_width) next = {0, top};
        cell.position = next + k_gutter;
        next.x += room.x;
        top = std::max(top, next.y + room.y);
    }
    return top;
}

void FieldSheet::Draw(const Cell& a_cell, Bitmap& a_picture) {
    for (int y = -k_gutter; y < a_cell.size.y + k_gutter; ++y) {
        const int row = a_picture.Size().y - 1 - (a_cell.position.y + y);
        for (int x = -k_gutter; x < a_cell.size.x + k_gutter; ++x) {
            // The edge is mid grey and the inside is brighter: with a range of 14, distances of
            // -7, 0 and 7 give 255, 128 and 0.
            const float value = Clamp01(0.5f - a_cell.distance(Vec2(x, y) + 0.5f) / a_cell.range);
            a_picture.Bytes()[row * k_width + a_cell.position.x + x] = std::lround(value * 255.0f);
        }
    }
}
