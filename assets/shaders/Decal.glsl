/*{"m_queue": 2420, "m_passes": [{"blend": "Alpha", "cull": "None", "depthWrite": false, "depthOffset": -2}]}*/
// What lies on the ground: tyre marks, blob shadows, painted lines.
#include "Translucent.glsl"
