/*
 * Cuts a window out of an image's picture and pans it. Setup looks for an Image, then for a
 * RawImage, and until it succeeds late updates do nothing. After that, a changed rectangle, or the
 * gyroscope being in use, makes OnLateUpdate get a pan from CalculatePosition, which
 * ModifyImageRect turns into a window in source pixels. The window ends up as an override sprite
 * or a uv rectangle, so the Image's own sprite is untouched and clearing the override brings it
 * back.
 */
#include "ui/images/UICropAndParallax.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/host/Device.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/helpers/KelvoUIUtils.h"

REGISTER_TYPE(UICropAndParallax);

void UICropAndParallax::Describe(Fields<UICropAndParallax>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_mode).FIELD(m_amount).FIELD(m_horizontal).FIELD(m_vertical);
    a_fields.FIELD(m_preserveAspect).FIELD(m_xOffset).FIELD(m_yOffset).FIELD(m_parallaxBoost).FIELD(m_useGyroscope);
    a_fields.FIELD(m_xSensitivity).FIELD(m_ySensitivity).FIELD(m_damping);
}

void UICropAndParallax::OnCreate() {
    UIComponent::OnCreate();
    Setup();
}

void UICropAndParallax::OnDestroy() {
    if (m_image) m_image->SetOverrideSprite(nullptr);
    UIComponent::OnDestroy();
}

void UICropAndParallax::OnCanvasChanged() {
    if (m_isSetup) SetEnabled(GetCanvas() && GetCanvas()->IsEnabled());
}

void UICropAndParallax::Setup() {
    // A failed search leaves m_isSetup false, so a later call tries again.
    if (m_isSetup || !FindImage()) return;
    m_isSetup = true;
    if (m_image && m_mode == CroppingMode::None) m_image->SetOverrideSprite(nullptr);
    // Canvas changes were ignored while m_isSetup was false, so the enabled state catches up here.
    OnCanvasChanged();
}

bool UICropAndParallax::FindImage() {
    m_image = GetComponent<Image>();
    if (m_image) {
        // ModifyImageRect does the fitting itself, so the image has to draw plainly, without a
        // second aspect correction.
        m_image->SetKind(Image::Kind::Simple);
        m_image->SetPreserveAspect(false);
        if (m_image->GetSprite()) return true;
        Log::Error("Image has no sprite! Parallax disabled! ({0})", KelvoUIUtils::GetComponentPath(*this));
        return false;
    }
    m_rawImage = GetComponent<RawImage>();
    if (m_rawImage) return true;
    Log::Error("UIParallax requires either an Image, RawImage or derived class! ({0})",
               KelvoUIUtils::GetComponentPath(*this));
    return false;
}

void UICropAndParallax::OnLateUpdate() {
    if (!m_isSetup || m_mode == CroppingMode::None) return;
    const std::uint32_t version = GetRect().Version();
    // Stores the new version and compares the old one in a single step. The optional starts empty,
    // which equals no version, so the first update counts as a change.
    const bool changed = std::exchange(m_croppedVersion, version) != version;
    if ((!changed && !m_useGyroscope) || !IsRectValid()) return;
    const Vec2 pan = CalculatePosition();
    if (m_rawImage) CropRawImage(pan);
    if (m_image) CropSprite(pan);
}

void UICropAndParallax::CropRawImage(Vec2 a_pan) const {
    const Vec2 size = m_rawImage->GetTexture() ? Vec2(m_rawImage->GetTexture()->Size()) : Vec2();
    const Rect whole = Rect::FromCorners({}, size);
    // Without a texture the size is zero, and leaving here avoids dividing by it below.
    if (whole.IsEmpty()) return;
    const Rect window = ModifyImageRect(a_pan, whole);
    m_rawImage->SetUvRect(Rect::FromCorners(window.Min() / size, window.Max() / size));
}

void UICropAndParallax::CropSprite(Vec2 a_pan) const {
    // A shape from the atlas has no picture to cut.
    const Asset<UISprite>& sprite = m_image->GetSprite();
    if (!sprite || !sprite->texture) return;
    // The window is taken from the sprite's own part of the texture, so the pan is measured within
    // that part.
    m_image->SetOverrideSprite(UISprite::FromTexture(sprite->texture, ModifyImageRect(a_pan, sprite->textureRect)));
}

bool UICropAndParallax::IsRectValid() const {
    return !GetRect().Bounds().IsEmpty();
}

Vec2 UICropAndParallax::CalculatePosition() {
    Vec2 pan(m_xOffset, m_yOffset);
    const Vec2 middle = GetCanvas() ? GetCanvas()->PixelRect().Size() * 0.5f : Vec2();
    // The distance from the middle at which the pan reaches 1: half the canvas without boost, a
    // twentieth of that at a boost of 1. On a canvas 1000 wide, an object at x = 750 pans by (750
    // - 500) / 500 = 0.5 without boost.
    const Vec2 reach = middle * (1.0f - 0.95f * m_parallaxBoost);
    // Without a canvas the reach is zero and the division is skipped. In Crop mode the fixed
    // offsets alone set this part of the pan.
    if (m_mode == CroppingMode::Parallax && reach.x != 0.0f && reach.y != 0.0f) {
        pan += Vec2(m_horizontal, m_vertical) * (Vec2(GetTransform().Position()) - middle) / reach;
    }
    pan = glm::clamp(pan, -1.0f, 1.0f);
    if (!m_useGyroscope) return pan;
    // The part of the gap to the new reading that is closed this frame: 0.016 s with a damping of
    // 0.2 s gives 0.08. Zero damping takes the reading over at once.
    const float share = m_damping > 0.0f ? Time::UnscaledDelta() / m_damping : 1.0f;
    m_acceleration = Lerp(m_acceleration, Normalized(Device::Current().Acceleration()), share);
    return glm::clamp(pan + Vec2(m_acceleration) * Vec2(m_xSensitivity, m_ySensitivity) * Sign(m_amount), -1.0f, 1.0f);
}

Rect UICropAndParallax::ModifyImageRect(Vec2 a_pan, const Rect& a_source) const {
    if (a_source.IsEmpty() || !IsRectValid()) return a_source;
    const bool crops = m_mode == CroppingMode::Crop;
    float amount = crops ? std::max(m_amount, 0.0f) : std::abs(m_amount);
    if (amount > a_source.width) {
        amount = a_source.width * Sign(m_amount);
    } else if (amount > a_source.height) {
        amount = a_source.height * Sign(m_amount);
    }
    // Both axes lose the same share: 10 from a 100 by 50 source cuts 10 by 5.
    const Vec2 cut = a_source.Size() * amount / a_source.width;
    const Vec2 left = a_source.Size() - cut;

    const Vec2 stretch = GetRect().Size() / a_source.Size();
    // The axis that is stretched more keeps its full extent and the other is trimmed, which gives
    // the window the rectangle's shape.
    const Vec2 kept = crops || m_preserveAspect ? stretch / std::max(stretch.x, stretch.y) : Vec2(1.0f);
    // Keeps at least a pixel to scale when the cut takes the whole source.
    const Vec2 size = glm::max(left, 1.0f);
    // A pan of 0 centres the window, and -1 and 1 push it to the source's edges. For a 100 by 50
    // source at the origin, an amount of 10 and a square rectangle in Crop mode, kept is (0.5, 1)
    // and the window is 45 by 45. Its corner is (0, 0) at a pan of -1, (27.5, 2.5) at 0 and (55,
    // 5) at 1.
    const Vec2 corner = a_source.Min() + (cut + (1.0f - kept) * size + a_pan * (cut + (1.0f - kept) * left)) * 0.5f;
    return {corner.x, corner.y, kept.x * size.x, kept.y * size.y};
}
