/*{
  "m_queue": 3000,
  "m_properties": {"_Color": "#D8B47CD0", "_AlphaBias": 0},
  "m_passes": [{"blend": "Alpha", "cull": "None", "depthTest": "Always", "depthWrite": false}]
}*/
// Grains on the lens, which creep in from its edges as _AlphaBias goes from 0 to 1.
#include "Cover.glsl"

uniform vec4 _Color;
uniform float _AlphaBias;

#ifdef FRAGMENT
void main() {
    float grain = fract(sin(dot(floor(gl_FragCoord.xy * 0.5), vec2(0.129, 0.782))) * 4375.85);
    float depth = length(v_uv - 0.5) * 1.1 + grain * 0.2;
    o_color = vec4(_Color.rgb, _Color.a * clamp(depth + _AlphaBias - 1.0, 0.0, 1.0));
}
#endif
