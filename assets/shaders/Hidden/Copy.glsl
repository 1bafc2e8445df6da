/*{"m_properties": {"_MainTex": null}, "m_passes": [{"cull": "None", "depthTest": "Always", "depthWrite": false}]}*/
#include "Cover.glsl"

uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() { o_color = texture(_MainTex, v_uv); }
#endif
