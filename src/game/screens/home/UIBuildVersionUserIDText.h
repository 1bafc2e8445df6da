#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// Writes the version and the user id into its object's label.
class UIBuildVersionUserIDText : public Component {
public:
    void SetUserID(const std::string& a_userId);

private:
    void OnStart() override;

    Handle<Text> m_text;
};
