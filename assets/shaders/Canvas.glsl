/*{
  "m_queue": 3000,
  "m_properties": {"_MainTex": null},
  "m_keywords": ["FIELD", "PICTURE"],
  "m_passes": [
    {"blend": "Alpha", "cull": "None", "depthTest": "Always", "depthWrite": false},
    {"cull": "None", "depthTest": "Always", "depthWrite": false},
    {"cull": "None", "depthTest": "Always", "depthWrite": false, "colorWrite": false}
  ]
}*/
// The passes: blended, opaque, and the shape of a stencil mask. Without a keyword nothing is looked up.
#include "Common.glsl"

uniform sampler2D _MainTex;

VARYING vec4 v_color;
VARYING vec2 v_uv;
flat VARYING vec2 v_ramp;  // slope and offset from the field's value to coverage

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_color = a_color;
    v_uv = a_uv;
    v_ramp = a_normal.xy;
}
#else
void main() {
    o_color = v_color;
#if defined(FIELD)
    o_color.a *= smoothstep(0.0, 1.0, texture(_MainTex, v_uv).r * v_ramp.x + v_ramp.y);
#elif defined(PICTURE)
    o_color *= texture(_MainTex, v_uv);
#endif
#if PASS == 2
    if (o_color.a < 0.5) discard;
#endif
}
#endif
