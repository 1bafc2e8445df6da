/*{
  "m_keywords": ["TEXTURED", "BOX", "STRIP", "PARTICLE_SHADING", "DEPTH_RENDERED"],
  "m_properties": {"_Color": "#FFFFFF", "_Opacity": 1, "_Softness": 1, "_Nearer": 0, "_MainTex": null}
}*/
// A tinted shape that fades out over the share _Softness of its radius: a disc, or by keyword a rounded BOX, a STRIP
// (soft along its sides only) or a TEXTURED quad. Working a shape out is much cheaper than a texture without a GPU.
#include "Lighting.glsl"

uniform vec4 _Color;
uniform float _Opacity, _Softness;
uniform float _Nearer;  // metres towards the camera, in depth alone: keeps a puff from being cut by the ground
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;

VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    vec3 world = PlaceVertex();
    vec4 nearer = _WorldToClip * vec4(world - _ViewToWorld[2].xyz * _Nearer, 1.0);
    if (_Nearer > 0.0 && nearer.w > 0.0) gl_Position.z = nearer.z / nearer.w * gl_Position.w;
    v_color = a_color * _Color;
    v_color.a *= _Opacity * (1.0 - FogAt(world));
#if defined(PARTICLE) && defined(PARTICLE_SHADING)
    v_color.rgb *= Daylight(normalize(mat3(_ViewToWorld) * vec3(a_uv * 2.0 - 1.0, -1.0)));
#endif
    v_uv = a_uv;
}
#else
float Edge(float reach) { return smoothstep(0.0, max(_Softness, 0.01), 1.0 - reach); }

vec4 Shape() {
    vec2 offset = v_uv * 2.0 - 1.0;
#if defined(TEXTURED)
    return texture(_MainTex, v_uv);
#elif defined(STRIP)
    return vec4(1.0, 1.0, 1.0, Edge(abs(offset.y)));
#elif defined(BOX)
    return vec4(1.0, 1.0, 1.0, Edge(sqrt(length(offset * offset))));
#else
    return vec4(1.0, 1.0, 1.0, Edge(length(offset)));
#endif
}

// Metres from the camera, for a value of the depth buffer.
float Range(float depth) { return _Projection[3][2] / (depth * 2.0 - 1.0 - _Projection[2][2]); }

void main() {
    o_color = Shape() * v_color;
#if defined(PARTICLE) && defined(DEPTH_RENDERED)
    // Fades into what is solid, which also hides it in a target that has no depth of its own.
    float solid = textureLod(_CameraDepthTexture, gl_FragCoord.xy * _TargetSize.zw, 0.0).r;
    o_color.a *= clamp((Range(solid) - Range(gl_FragCoord.z)) * 4.0, 0.0, 1.0);
#endif
}
#endif
