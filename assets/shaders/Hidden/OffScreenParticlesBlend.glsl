/*{"m_passes": [{"cull": "None", "depthTest": "Always", "depthWrite": false},
                {"blend": "Premultiplied", "cull": "None", "depthTest": "Always", "depthWrite": false}]}*/
// Pass 0 shows the particle texture by itself, and pass 1 lays it over the picture.
#include "Cover.glsl"

uniform sampler2D _OffScreenParticlesTexture;

#ifdef FRAGMENT
void main() { o_color = texture(_OffScreenParticlesTexture, v_uv); }
#endif
