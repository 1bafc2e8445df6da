/*
 * Writes an authored box and cubemap position into a material under the names of slot 1, the slot
 * that ReflectionCubemap also uses globally. The cubemap texture and the blend value are left as
 * they are.
 */
#include "presentation/rendering/reflections/ReflectionCubemapBoxProjection.h"

#include "presentation/rendering/reflections/ReflectionCubemap.h"

void ReflectionCubemapBoxProjection::Describe(Fields<ReflectionCubemapBoxProjection>& a_fields) {
    a_fields.FIELD(CubemapPos)
        .FIELD(BoxMinX)
        .FIELD(BoxMaxX)
        .FIELD(BoxMinY)
        .FIELD(BoxMaxY)
        .FIELD(BoxMinZ)
        .FIELD(BoxMaxZ);
}

void ReflectionCubemapBoxProjection::SetShaderProperties(Material& a_material) const {
    const ReflectionCubemapPropertyIDs ids(1);
    a_material.SetVector(ids.m_posAndHDRScaleID, Vec4(CubemapPos, 0.0f));
    a_material.SetVector(ids.m_minID, {BoxMinX, BoxMinY, BoxMinZ, 0.0f});
    a_material.SetVector(ids.m_maxID, {BoxMaxX, BoxMaxY, BoxMaxZ, 0.0f});
}
