/*{"m_keywords": ["SHADER_LOD_1", "SHADER_LOD_2", "CLOUD_SHADOWS"]}*/
#include "Fog.glsl"

uniform vec3 _SunDirection;  // towards it
uniform vec3 _SunColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
uniform sampler2D _LightMap;
uniform vec4 _LightMapArea;  // least x and z, 1 / size
uniform float _IgnoreShadows;

// From SceneRenderSettings; all are zero in a scene without one.
uniform int _UseDirectionalLightOverride;
uniform vec3 _EnvLightDir;
uniform vec3 _EnvLightColor;  // squared
uniform float _LightmapScale;
uniform float _LightmapSpecScale;
uniform sampler2D _CloudShadowTexture;
uniform vec4 _CloudShadowParameters;  // repeats per second (x, y) and per metre (z)
uniform float _CloudCover;

float OrOne(float scale) { return scale > 0.0 ? scale : 1.0; }
vec3 SunDirection() { return _UseDirectionalLightOverride == 1 ? _EnvLightDir : _SunDirection; }
vec3 SunColor() { return _UseDirectionalLightOverride == 1 ? sqrt(_EnvLightColor) : _SunColor; }

// Ambient light and sun meet like two lamps on film, so that a sunlit face keeps its own colour instead of burning out.
vec3 Daylight(vec3 normal) {
    vec3 ambient = mix(_AmbientGround, _AmbientSky, normal.y * 0.5 + 0.5);
    vec3 sun = SunColor();
    return sqrt(ambient * ambient + sun * sun * max(dot(normal, SunDirection()), 0.0) * 0.85);
}

vec2 LightMapUv(vec3 world) { return (world.xz - _LightMapArea.xy) * _LightMapArea.zw; }

// The baked shade on the ground. Only the higher shader levels pay for moving clouds, and only in a scene that has them.
vec3 GroundShade(vec2 uv) {
    vec3 shade = textureLod(_LightMap, uv, 0.0).rgb;
#if (defined(SHADER_LOD_1) || defined(SHADER_LOD_2)) && defined(CLOUD_SHADOWS)
    vec2 ground = uv / _LightMapArea.zw + _LightMapArea.xy;
    float cloud = texture(_CloudShadowTexture, ground * _CloudShadowParameters.z + _CloudShadowParameters.xy * _Time).r;
    shade *= 1.0 - cloud * _CloudCover * (1.0 - _CloudShadowParameters.w);
#endif
    return mix(shade * OrOne(_LightmapScale), vec3(1.0), _IgnoreShadows);
}
