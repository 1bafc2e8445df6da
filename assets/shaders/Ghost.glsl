/*{
  "m_queue": 3000,
  "m_properties": {"_Color": "#9FE4FF", "_Density": 1},
  "m_passes": [{"blend": "Alpha", "depthOffset": -1}]
}*/
// A pale shell, brightest at its rim. It writes depth, which keeps the car's inside from showing through.
#include "Reflection.glsl"

uniform vec3 _Color;
uniform float _Density;

VARYING vec4 v_color;

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    vec3 normal = WorldNormal();
    float rim = Grazing(world, normal);
    float tone = 0.55 + 0.45 * dot(a_color.rgb, vec3(0.5));
    v_color = vec4(mix(_Color * tone * Daylight(normal), vec3(1.0), rim * rim), _Density * (0.5 + 0.35 * rim));
    // With nothing to show, it must not hide anything either.
    if (_Density <= 0.0) gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
}
#else
void main() { o_color = v_color; }
#endif
