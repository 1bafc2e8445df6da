/*{
  "m_properties": {"_ZenithColor": "#4C94E8", "_HorizonColor": "#D8ECF8", "_GroundColor": "#B8CCD0", "_CloudColor": "#FFFFFF70"},
  "m_passes": [{"depthWrite": false}]
}*/
// Drawn on a unit quad that covers the view, at the far plane. Below the horizon it runs from the horizon colour to the
// ground colour; where the two are the same, a view that looks only down is wiped with that colour instead.
#include "Common.glsl"

uniform vec3 _ZenithColor, _HorizonColor, _GroundColor;
uniform vec4 _CloudColor;
uniform float _SkyRotation;  // degrees

VARYING vec3 v_ray;

#ifdef VERTEX
void main() {
    vec2 corner = a_uv * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    v_ray = mat3(_ViewToWorld) * vec3(corner / vec2(_Projection[0][0], _Projection[1][1]), 1.0);
    float turn = radians(_SkyRotation);
    v_ray.xz *= mat2(cos(turn), -sin(turn), sin(turn), cos(turn));
}
#else
void main() {
    vec3 ray = normalize(v_ray);
    vec3 color = mix(_HorizonColor, ray.y > 0.0 ? _ZenithColor : _GroundColor, min(abs(ray.y) * 2.2, 1.0));
    vec2 overhead = ray.xz / (abs(ray.y) + 0.15);
    float cloud = sin(overhead.x * 1.3 + sin(overhead.y * 2.9)) * sin(overhead.y * 1.7 + sin(overhead.x * 2.3));
    o_color = vec4(mix(color, _CloudColor.rgb, smoothstep(0.35, 0.8, cloud) * clamp(ray.y * 6.0, 0.0, _CloudColor.a)), 1.0);
}
#endif
