#pragma once

#include <optional>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/UISprite.h"

/// Shows a sprite, or plain colour without one.
class Image : public Graphic {
public:
    /// Sliced gives one quad for each of the nine cells, column by column from the lower left; a sprite without a
    /// border is shown as Simple.
    NESTED_ENUM(Kind, Simple, Sliced, Filled);
    NESTED_ENUM(Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

    static void Describe(Fields<Image>& a_fields);

    const Asset<UISprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<UISprite> a_sprite) { Restyle(m_sprite, std::move(a_sprite)); }
    /// Shown in place of the sprite while it is set.
    const Asset<UISprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(Asset<UISprite> a_sprite) { Restyle(m_overrideSprite, std::move(a_sprite)); }

    Kind GetKind() const { return m_kind; }
    void SetKind(Kind a_kind) { Restyle(m_kind, a_kind); }
    void SetPreserveAspect(bool a_preserve) { Restyle(m_preserveAspect, a_preserve); }
    void SetFillCenter(bool a_fill) { Restyle(m_fillCenter, a_fill); }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float a_amount) { Restyle(m_fillAmount, Clamp01(a_amount)); }

    Asset<Texture> Picture() const override;

protected:
    const UISprite* ShownSprite() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }
    void FillMesh(UIMesh& a_mesh) override;

private:
    void AddWhole(const UISprite& a_sprite, UIMesh& a_mesh) const;
    void AddSlices(const UISprite& a_sprite, UIMesh& a_mesh) const;
    void CutToFillAmount(UIMesh& a_mesh) const;
    void ApplyGradient(UIMesh& a_mesh) const;

    Asset<UISprite> m_sprite;
    Kind m_kind = Kind::Sliced;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_cornerSize = 0.0f;  ///< how wide the border is drawn, in canvas units; 0 keeps the sprite's
    Fill m_fill = Fill::FromLeft;
    float m_fillAmount = 1.0f;
    float m_fillStartAngle = 0.0f;    ///< degrees clockwise from the top
    float m_fillSweep = 360.0f;       ///< degrees that a full turning fill covers
    std::optional<Color> m_gradient;  ///< multiplies the colour at the bottom or right, fading out across the image
    Axis m_gradientAxis = Axis::Vertical;

    Asset<UISprite> m_overrideSprite;
};
