/*{"m_queue": 3100, "m_passes": [{"blend": "Additive", "cull": "None", "depthWrite": false}]}*/
// Lamps, flames and sparks: light that is added to the picture.
#define PARTICLE
#include "Translucent.glsl"
