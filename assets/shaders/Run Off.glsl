/*{
  "m_queue": 2400,
  "m_properties": {"_Color": "#FFFFFF", "_MainTex": null},
  "m_passes": [{"blend": "Alpha", "depthWrite": false, "depthOffset": -1}]
}*/
// The verge, which fades into the terrain with the vertex alpha.
#include "Ground.glsl"

#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, v_uv.xy);
    o_color = vec4(OnGround(texel.rgb), texel.a * _Color.a * min(v_color.a * 2.0, 1.0));
}
#endif
