/*{
  "m_queue": 1900,
  "m_tags": {"RenderType": "Opaque"},
  "m_properties": {"_Color": "#FFFFFF", "_MainTex": null, "_BlendTexA": null, "_BlendTexB": null}
}*/
// Three surfaces: the vertex colour's red brings in A and its green B. It is drawn before the terrain that it hides.
#include "Ground.glsl"

uniform sampler2D _BlendTexA, _BlendTexB;

#ifdef FRAGMENT
void main() {
    vec3 albedo = texture(_MainTex, v_uv.xy).rgb;
    albedo = mix(albedo, texture(_BlendTexA, v_uv.xy).rgb, v_color.r);
    albedo = mix(albedo, texture(_BlendTexB, v_uv.xy).rgb, v_color.g);
    o_color = vec4(OnGround(albedo), 1.0);
}
#endif
