/*{"m_keywords": ["REFLECTION_CUBEMAP_SINGLE", "REFLECTION_CUBEMAP_BLEND"]}*/
#include "Lighting.glsl"

uniform samplerCube _ReflectionCubemap1, _ReflectionCubemap2;
uniform vec4 _ReflectionCubemapPosAndHDRScale1, _ReflectionCubemapPosAndHDRScale2;
uniform vec3 _ReflectionCubemapMin1, _ReflectionCubemapMin2;
uniform vec3 _ReflectionCubemapMax1, _ReflectionCubemapMax2;
uniform float _ReflectionCubemapBlend;  // the share of the first

// What a ray meets on the walls of the box that the cubemap was taken in.
vec3 InBox(samplerCube cubemap, vec4 origin, vec3 low, vec3 high, vec3 world, vec3 ray, float roughness) {
    vec3 reach = abs(mix(low, high, step(0.0, ray)) - world) / max(abs(ray), 1e-4);
    vec3 hit = world + ray * min(reach.x, min(reach.y, reach.z));
    return textureLod(cubemap, hit - origin.xyz, roughness * 6.0).rgb * origin.w;
}

vec3 Reflection(vec3 world, vec3 normal, float roughness) {
    vec3 ray = reflect(normalize(world - CameraPosition()), normal);
#if defined(REFLECTION_CUBEMAP_SINGLE) || defined(REFLECTION_CUBEMAP_BLEND)
    vec3 seen = InBox(_ReflectionCubemap1, _ReflectionCubemapPosAndHDRScale1, _ReflectionCubemapMin1,
                      _ReflectionCubemapMax1, world, ray, roughness);
#ifdef REFLECTION_CUBEMAP_BLEND
    vec3 second = InBox(_ReflectionCubemap2, _ReflectionCubemapPosAndHDRScale2, _ReflectionCubemapMin2,
                        _ReflectionCubemapMax2, world, ray, roughness);
    seen = mix(second, seen, _ReflectionCubemapBlend);
#endif
    return seen;
#else
    // Open country: ground, a bright horizon and a deeper sky.
    vec3 sky = mix(vec3(1.0, 0.98, 0.94), _AmbientSky * vec3(1.0, 1.2, 1.45), sqrt(max(ray.y, 0.0)));
    float edge = 0.03 + roughness;
    return mix(_AmbientGround * 0.7, sky, smoothstep(-edge, edge, ray.y));
#endif
}

vec3 SunGlint(vec3 world, vec3 normal, float roughness) {
    vec3 halfway = normalize(normalize(CameraPosition() - world) + SunDirection());
    float tightness = 2.0 / max(roughness * roughness, 0.004);
    return SunColor() * pow(max(dot(normal, halfway), 0.0), tightness) * (1.0 - roughness) * OrOne(_LightmapSpecScale);
}

// 0 face on, 1 edge on.
float Grazing(vec3 world, vec3 normal) { return clamp(1.0 - dot(normal, normalize(CameraPosition() - world)), 1e-4, 1.0); }
