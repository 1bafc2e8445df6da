#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// A filled image and a label, in one pair of colours until complete and in another after.
class UIProgressBar : public Component {
public:
    static void Describe(Fields<UIProgressBar>& a_fields);

    /// The label reads "filled / target" unless given another text. A target of 0 is ignored.
    void SetProgress(float a_filledAmount, float a_targetAmount, const std::string& a_textOverride = {}) const;
    void UpdateProgressBar(float a_progress) const;

private:
    Handle<Image> m_fillImage;
    Handle<Text> m_progressText;
    Color m_fillInProgressColour;
    Color m_fillCompleteColour;
    Color m_textInProgressColour;
    Color m_textCompleteColour;
};
