// Textured ground under the light map.
#include "Lighting.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

VARYING vec4 v_uv;  // texture, light map
VARYING vec4 v_color;
VARYING float v_fog;

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    v_uv = vec4(a_uv, LightMapUv(world));
    v_color = a_color;
    v_fog = FogAt(world);
}
#else
vec3 OnGround(vec3 albedo) { return mix(albedo * _Color.rgb * GroundShade(v_uv.zw), _FogColor, v_fog); }
#endif
