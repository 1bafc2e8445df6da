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
    float arms = 0.5 + 0.5 * sin(angle * 7.0 + 1.4 * sin(angle * 2.0 + v_blot.z));
    float outline = mix(0.95, 0.6 + 0.36 * arms * arms * (0.65 + 0.35 * sin(angle * 3.0 + v_blot.z)), _Lobes);
    float reach = length(v_blot.xy) / outline;
    float gleam = 1.0 - smoothstep(0.0, 0.32, distance(v_blot.xy, vec2(-0.18, 0.22)));
    vec3 color = v_color.rgb * (1.1 - 0.3 * smoothstep(0.55, 1.0, reach)) + 0.12 * gleam;
    o_color = vec4(color, v_color.a * (1.0 - smoothstep(0.93, 1.0, reach)));
}
#endif
