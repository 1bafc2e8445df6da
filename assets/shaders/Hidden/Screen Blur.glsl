/*{
  "m_properties": {"_MainTex": null, "_Darken": 0, "_Radius": 0},
  "m_passes": [
    {"cull": "None", "depthTest": "Always", "depthWrite": false},
    {"cull": "None", "depthTest": "Always", "depthWrite": false},
    {"cull": "None", "depthTest": "Always", "depthWrite": false}
  ]
}*/
// For UIScreenShotBlur. The passes: darken, blur across, and blur upwards.
#include "Cover.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Darken;
uniform float _Radius;  // between taps, as a share of the picture's width

#ifdef FRAGMENT
vec3 Pair(vec2 a_offset) { return texture(_MainTex, v_uv + a_offset).rgb + texture(_MainTex, v_uv - a_offset).rgb; }

void main() {
    vec3 middle = texture(_MainTex, v_uv).rgb;
#if PASS == 0
    o_color = vec4(middle * (1.0 - _Darken), 1.0);
#else
    vec2 stride = PASS == 1 ? vec2(_Radius, 0.0) : vec2(0.0, _Radius * _MainTex_TexelSize.z * _MainTex_TexelSize.y);
    o_color = vec4((6.0 * middle + 4.0 * Pair(stride) + Pair(2.0 * stride)) / 16.0, 1.0);
#endif
}
#endif
