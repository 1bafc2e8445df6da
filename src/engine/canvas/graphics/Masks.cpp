/*
 * Describes the two masks to the type registry; StencilMask alone adds a field of its own.
 */
#include "engine/canvas/graphics/Masks.h"

REGISTER_TYPE(RectMask);
REGISTER_TYPE(StencilMask);

void RectMask::Describe(Fields<RectMask>& a_fields) {
    a_fields.Base<Component>();
}

void StencilMask::Describe(Fields<StencilMask>& a_fields) {
    a_fields.Base<Component>().FIELD(m_showGraphic);
}
