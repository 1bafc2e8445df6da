/*{"m_queue": 3000, "m_passes": [{"blend": "Alpha", "cull": "None", "depthWrite": false}]}*/
// Smoke, dust, spray and confetti.
#define PARTICLE
#include "Translucent.glsl"
