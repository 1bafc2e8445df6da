/*{"m_tags": {"RenderType": "Opaque"}, "m_keywords": ["LIGHT_MAP", "TEXTURED"],
   "m_properties": {"_Color": "#FFFFFF", "_MainTex": null, "_EmissiveColorGlobal": "#000000"}}*/
// Solid things whose colour is worked out at the vertices. The including file defines LIGHT(normal).
#include "DebugViews.glsl"

uniform vec3 _Color;
uniform vec3 _EmissiveColorGlobal;
uniform sampler2D _MainTex;

VARYING vec4 v_color;  // a is the fog
VARYING vec4 v_uv;     // texture, light map

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    vec3 normal = WorldNormal();
    vec3 albedo = a_color.rgb * _Color;
    vec3 color = Viewed(albedo * LIGHT(normal) + _EmissiveColorGlobal, Surface(world, normal, a_color.rgb, albedo, 1.0, 0.0));
    v_color = vec4(color, FogAt(world));
    v_uv = vec4(a_uv, LightMapUv(world));
}
#else
void main() {
    vec3 color = v_color.rgb;
#ifdef TEXTURED
    color *= texture(_MainTex, v_uv.xy).rgb;
#endif
#ifdef LIGHT_MAP
    color *= GroundShade(v_uv.zw);
#endif
    o_color = vec4(mix(color, _FogColor, v_color.a), 1.0);
}
#endif
