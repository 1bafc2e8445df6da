// What the engine supplies. Colours are as they look on screen, and shading is done on them as they are.

uniform mat4 _LocalToWorld;
uniform mat4 _WorldToClip;
uniform mat4 _ViewToWorld;
uniform mat4 _Projection;
uniform vec4 _TargetSize;  // width, height, 1 / width, 1 / height
uniform float _Time;       // scaled seconds

vec3 CameraPosition() { return _ViewToWorld[3].xyz; }

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_uv2;

vec3 WorldNormal() { return normalize(mat3(_LocalToWorld) * a_normal); }

// Sets gl_Position, and gives the place in the world.
vec3 PlaceVertex() {
    vec4 world = _LocalToWorld * vec4(a_position, 1.0);
    gl_Position = _WorldToClip * world;
    return world.xyz;
}
#else
#define VARYING in
out vec4 o_color;
#endif
