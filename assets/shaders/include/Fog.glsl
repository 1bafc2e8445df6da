#include "Common.glsl"

uniform vec3 _FogColor;
uniform vec4 _FogParameters;  // linear slope and offset, exponential density, squared density

// 0 is clear air. Without a GPU the cost lies in the pixels, so this is for the vertex stage.
float FogAt(vec3 world) {
    float range = distance(world, CameraPosition());
    float squared = range * _FogParameters.w;
    float linear = clamp(range * _FogParameters.x + _FogParameters.y, 0.0, 1.0);
    return 1.0 - (1.0 - linear) * exp(-range * _FogParameters.z - squared * squared);
}
