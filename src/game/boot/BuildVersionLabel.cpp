/*
 * Writes "v" and the application's version into the Text component of the same object, once, when
 * the label is created.
 */
#include "game/boot/BuildVersionLabel.h"

#include "engine/canvas/text/Text.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(BuildVersionLabel);

void BuildVersionLabel::Describe(Fields<BuildVersionLabel>& a_fields) {
    a_fields.Base<Component>().FIELD(m_buildCommitNumberData);
}

void BuildVersionLabel::OnCreate() {
    m_text = GetComponent<Text>();
    m_text->SetText(Format("v{0}", Application::Version()));
}
