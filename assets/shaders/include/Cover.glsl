// The vertex stage of a quad that covers its target, whatever the matrices say.
#include "Common.glsl"

VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_uv * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
}
#endif
