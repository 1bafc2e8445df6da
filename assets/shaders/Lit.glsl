// For what moves: vertex colours in the light of the sun and the sky.
#define LIGHT(normal) Daylight(normal)
#include "VertexLit.glsl"
