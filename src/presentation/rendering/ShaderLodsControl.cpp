/*
 * Registers the component and lists its four forwarding setters in its type description.
 */
#include "presentation/rendering/ShaderLodsControl.h"

REGISTER_TYPE(ShaderLodsControl);

void ShaderLodsControl::Describe(Fields<ShaderLodsControl>& a_fields) {
    a_fields.Base<Component>().METHOD(SetLod).METHOD(EnableParticleShading).METHOD(EnableReflectionCubemapBlending);
    a_fields.METHOD(SetMaxSpecularLights);
}
