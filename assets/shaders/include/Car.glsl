/*{"m_tags": {"RenderType": "Opaque"}, "m_properties": {"_EmissiveColorGlobal": "#000000"}}*/
// A car covers few pixels, so unlike the scenery it is lit at each of them.
#include "DebugViews.glsl"

uniform vec3 _EmissiveColorGlobal;

VARYING vec4 v_world;  // w is the fog
VARYING vec3 v_normal;
VARYING vec4 v_color;
VARYING vec3 v_local;

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    v_world = vec4(world, FogAt(world));
    v_normal = WorldNormal();
    v_color = a_color;
    v_local = a_position;
}
#else
// A shadow dims the car by less than the ground, so that it is never lost under trees.
void Finish(Surface surface, vec3 shine) {
    vec3 shade = mix(GroundShade(LightMapUv(surface.world)), vec3(1.0), 0.3);
    vec3 color = (surface.albedo * Daylight(surface.normal) + shine) * shade + _EmissiveColorGlobal;
    o_color = vec4(Viewed(mix(color, _FogColor, v_world.w), surface), 1.0);
}
#endif
