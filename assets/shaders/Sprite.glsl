/*{
  "m_queue": 3000,
  "m_properties": {"_Color": "#FFFFFF", "_MainTex": null},
  "m_passes": [{"blend": "Alpha", "cull": "None", "depthWrite": false}]
}*/
#include "Common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_color = a_color * _Color;
    v_uv = a_uv;
}
#else
void main() { o_color = texture(_MainTex, v_uv) * v_color; }
#endif
