/*{"m_properties": {"_Color": "#FFFFFF"}}*/
// Glass, rubber, trim and lamps, by vertex colour. Its alpha is the roughness: 0 for glass, 1 for a tyre.
#include "Car.glsl"

uniform vec3 _Color;

#ifdef FRAGMENT
void main() {
    vec3 world = v_world.xyz;
    vec3 normal = normalize(v_normal);
    float roughness = mix(0.12, 1.0, v_color.a);
    vec3 shine = Reflection(world, normal, roughness) * (0.16 + 0.5 * pow(Grazing(world, normal), 3.0)) +
                 SunGlint(world, normal, roughness) * 0.6;
    Finish(Surface(world, normal, v_color.rgb, v_color.rgb * _Color, roughness, 0.0), shine * (1.0 - v_color.a));
}
#endif
