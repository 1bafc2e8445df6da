/*{
  "m_queue": 3000,
  "m_properties": {"_Lobes": 1},
  "m_passes": [{"blend": "Alpha", "cull": "None", "depthTest": "Always", "depthWrite": false}]
}*/
// A wet blot on the lens: a round drop, or with _Lobes a splash. Its colour also picks its outline.
#include "Common.glsl"

uniform float _Lobes;

VARYING vec4 v_color;
VARYING vec3 v_blot;  // offset from the middle, and a number that differs from blot to blot

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_color = a_color;
    v_blot = vec3(a_uv * 2.0 - 1.0, a_color.r * 997.0);
}
#else
void main() {
    float angle = atan(v_blot.y, v_blot.x);
    float lumps = 0.06 * sin(angle * 3.0 + v_blot.z) + 0.04 * sin(angle * 5.0 - v_blot.z * 2.0);
    float reach = length(v_blot.xy) / mix(0.95, 0.55 + lumps, _Lobes);
    // A drop is flung out in each of seven sectors; the nearer ones run into the blot.
    float sector = floor(angle * 1.1141 + 3.5);
    float chance = fract(sin(sector * 12.9 + floor(v_blot.z + 0.5)) * 437.5);
    float heading = (sector - 3.0) / 1.1141;
    float drop = distance(v_blot.xy, vec2(cos(heading), sin(heading)) * (0.6 + 0.3 * chance)) / (0.16 - 0.1 * chance);
    reach = mix(reach, inversesqrt(sqrt(pow(max(reach, 0.01), -4.0) + pow(max(drop, 0.01), -4.0))), _Lobes);
    float gleam = 1.0 - smoothstep(0.0, 0.32, distance(v_blot.xy, vec2(-0.18, 0.22)));
    vec3 color = v_color.rgb * (1.1 - 0.3 * smoothstep(0.55, 1.0, reach)) + 0.12 * gleam;
    o_color = vec4(color, v_color.a * (1.0 - smoothstep(0.93, 1.0, reach)));
}
#endif
