/*{"m_tags": {"RenderType": "Opaque"}, "m_passes": [{"colorWrite": false}]}*/
#include "Common.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
void main() { o_color = vec4(0.0); }
#endif
