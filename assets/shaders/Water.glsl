/*{
  "m_queue": 2450,
  "m_properties": {"_Color": "#FFFFFF", "_RippleColor": "#FFFFFF38", "_RippleScale": 1.1},
  "m_passes": [{"blend": "Alpha", "depthWrite": false}]
}*/
// The vertex colour and alpha, with drifting streaks of light.
#include "Lighting.glsl"

uniform vec4 _Color, _RippleColor;
uniform float _RippleScale;  // waves per metre, roughly

VARYING vec4 v_color;
VARYING vec4 v_waves;
VARYING vec3 v_ground;  // light map, fog

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    v_color = a_color * _Color;
    v_waves = (world.xz * _RippleScale) * mat4x2(0.31, 0.13, -0.11, 0.17, 0.07, -0.23, 0.05, 0.043) +
              _Time * vec4(0.21, 0.13, -0.17, 0.05);
    v_ground = vec3(LightMapUv(world), FogAt(world));
}
#else
vec4 Wave(vec4 phase) {
    vec4 rise = abs(fract(phase) * 2.0 - 1.0);
    return rise * rise * (3.0 - 2.0 * rise);
}

void main() {
    vec4 swell = Wave(v_waves);
    float crest = Wave(v_waves.xxxx * 2.0 + swell.y * 0.7 + swell.w).x * (swell.y + swell.z) * 0.5;
    float streak = smoothstep(0.62, 0.74, crest) + 0.25 * crest;
    vec3 color = mix(v_color.rgb, _RippleColor.rgb, streak * _RippleColor.a) * GroundShade(v_ground.xy);
    o_color = vec4(mix(color, _FogColor, v_ground.z), v_color.a);
}
#endif
