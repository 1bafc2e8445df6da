/*{"m_queue": 2460, "m_passes": [{"blend": "Alpha", "cull": "None", "depthWrite": false, "depthOffset": -1}]}*/
// An arrowhead that points up its quad, in the vertex colour, with a dark rim to set it off from pale ground.
#include "Common.glsl"

VARYING vec4 v_color;
VARYING vec2 v_place;

#ifdef VERTEX
void main() {
    PlaceVertex();
    v_color = a_color;
    v_place = a_uv * 2.0 - 1.0;
}
#else
void main() {
    vec2 fromTip = vec2(abs(v_place.x), v_place.y - 0.35);
    vec2 arm = vec2(0.62, -0.62);
    float reach = length(fromTip - arm * clamp(dot(fromTip, arm) / dot(arm, arm), 0.0, 1.0));
    float pixel = fwidth(reach);
    float core = smoothstep(-pixel, pixel, 0.19 - reach);
    float rim = smoothstep(-pixel, pixel, 0.26 - reach);
    o_color = vec4(v_color.rgb * mix(0.3, 1.0, core), v_color.a * mix(0.6 * rim, 1.0, core));
}
#endif
