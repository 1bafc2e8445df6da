// For what stands still, and has its light baked into its vertex colours.
#define LIGHT(normal) 1.0
#include "VertexLit.glsl"
