/*{"m_keywords": ["DEBUG_ALBEDO", "DEBUG_ROUGHNESS", "DEBUG_METALNESS", "DEBUG_OCCLUSION", "DEBUG_NORMALS",
                  "DEBUG_VERTEX_COLOURS", "DEBUG_CHROME", "DEBUG_DIFFUSE_LIGHTING", "DEBUG_METALLIC_SPEC"]}*/
#include "Reflection.glsl"

uniform float _DebugChromeRoughness;

struct Surface {
    vec3 world;
    vec3 normal;
    vec3 vertexColor;
    vec3 albedo;
    float roughness;
    float metalness;
};

// The shaded colour, or what a debug view shows in its place.
vec3 Viewed(vec3 shaded, Surface surface) {
#if defined(DEBUG_ALBEDO)
    return surface.albedo;
#elif defined(DEBUG_ROUGHNESS)
    return vec3(surface.roughness);
#elif defined(DEBUG_METALNESS)
    return vec3(surface.metalness);
#elif defined(DEBUG_OCCLUSION)
    return GroundShade(LightMapUv(surface.world));
#elif defined(DEBUG_NORMALS)
    return surface.normal * 0.5 + 0.5;
#elif defined(DEBUG_VERTEX_COLOURS)
    return surface.vertexColor;
#elif defined(DEBUG_CHROME)
    return Reflection(surface.world, surface.normal, _DebugChromeRoughness);
#elif defined(DEBUG_DIFFUSE_LIGHTING)
    return Daylight(surface.normal);
#elif defined(DEBUG_METALLIC_SPEC)
    return surface.albedo * surface.metalness * Reflection(surface.world, surface.normal, surface.roughness);
#else
    return shaded;
#endif
}
