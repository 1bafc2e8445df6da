/*{"m_keywords": ["SHADER_LOD_2", "BLOOM"],
   "m_passes": [{"cull": "None", "depthTest": "Always", "depthWrite": false},
                {"cull": "None", "depthTest": "Always", "depthWrite": false}]}*/
// Pass 0 shows the scene, and pass 1 the scene under its particles. The highest shader level adds bloom where the scene
// asks for it, which also costs a chain of mip maps each frame.
#include "Cover.glsl"

uniform sampler2D _MainRenderTexture, _MainRenderTexture_Mips, _OffScreenParticlesTexture;
uniform float _BloomThresholdMin, _BloomThresholdMax, _BloomIntensity;

#ifdef FRAGMENT
void main() {
    vec3 color = texture(_MainRenderTexture, v_uv).rgb;
#if defined(SHADER_LOD_2) && defined(BLOOM)
    vec3 around = (textureLod(_MainRenderTexture_Mips, v_uv, 3.0) + textureLod(_MainRenderTexture_Mips, v_uv, 4.0)).rgb * 0.5;
    float brightness = dot(around, vec3(0.3, 0.59, 0.11));
    color += around * _BloomIntensity * smoothstep(_BloomThresholdMin, _BloomThresholdMax + 0.001, brightness);
#endif
#if PASS == 1
    vec4 particles = texture(_OffScreenParticlesTexture, v_uv);
    color = color * (1.0 - particles.a) + particles.rgb;
#endif
    o_color = vec4(color, 1.0);
}
#endif
