/*
 * Maps a bool to one of two sprites on a single image; Describe lists Set, the one entry point,
 * beside the fields.
 */
#include "devtools/samples/ToggleTester.h"

#include "engine/canvas/graphics/UISprite.h"
#include "engine/scene/References.h"
#include "ui/helpers/Markers.h"

REGISTER_TYPE(ToggleTester);

void ToggleTester::Describe(Fields<ToggleTester>& a_fields) {
    a_fields.Base<Component>().FIELD(m_image).FIELD(m_falseSprite).FIELD(m_trueSprite).METHOD(Set);
}

void ToggleTester::Set(bool a_value) const {
    m_image->SetSprite(a_value ? m_trueSprite : m_falseSprite);
}
