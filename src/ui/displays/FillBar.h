#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

class Image;

/// Anchors an image across the stretch of its parent that lies between two values.
class FillBar : public Component {
public:
    static void Describe(Fields<FillBar>& a_fields);

    void ShowDelta(float a_min, float a_max, float a_fillStart, float a_fillEnd);
    Color GetColor() const;
    void SetColor(Color a_color) const;

protected:
    void OnUpdate() override { UpdateBar(); }

private:
    void UpdateBar() const;

    Handle<Image> m_fill;
    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_fillStart = 0.0f;
    float m_fillMax = 0.0f;
    float m_lerp = 1.0f;  ///< how far the right edge has come
};
