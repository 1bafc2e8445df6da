#pragma once

/// Smooth gradient noise in 0..1; 0.5 at whole coordinates.
float PerlinNoise(float a_x, float a_y);
