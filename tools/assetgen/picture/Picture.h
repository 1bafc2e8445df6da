#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

/// Pixels with straight alpha, the top row first.
class Picture {
public:
    Picture(int a_width, int a_height, Color a_fill = k_clear);

    /// Asks for the colour at the centre of each pixel; (0, 0) is the top left corner and (1, 1) the bottom right.
    static Picture Paint(int a_width, int a_height, const std::function<Color(Vec2)>& a_colorAt);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Color& At(int a_x, int a_y) { return m_pixels[a_y * m_width + a_x]; }
    const Color& At(int a_x, int a_y) const { return m_pixels[a_y * m_width + a_x]; }

    /// Averages each square of that many pixels a side, which smooths the edges of a picture made too large.
    Picture Shrunk(int a_factor) const;
    std::string ToPng() const;

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};
