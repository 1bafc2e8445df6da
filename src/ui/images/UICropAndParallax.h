#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/UIComponent.h"
#include "engine/core/math/Rect.h"

class Image;
class RawImage;

/// Makes the image on its object show a window onto its picture, which pans as the object moves or the device tilts.
class UICropAndParallax : public UIComponent {
public:
    NESTED_ENUM(CroppingMode, None = -1, Crop, Parallax);

    static void Describe(Fields<UICropAndParallax>& a_fields);

    CroppingMode Mode() const { return m_mode; }
    /// Takes effect when the rectangle next changes.
    void SetMode(CroppingMode a_mode) { m_mode = a_mode; }

    void Setup();
    bool IsRectValid() const;
    /// The pan, from -1 to 1 on each axis. It moves the smoothed tilt on by a frame.
    Vec2 CalculatePosition();
    /// The window onto the source, in the source's pixels.
    Rect ModifyImageRect(Vec2 a_pan, const Rect& a_source) const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnCanvasChanged() override;

private:
    bool FindImage();
    void CropRawImage(Vec2 a_pan) const;
    void CropSprite(Vec2 a_pan) const;

    CroppingMode m_mode = CroppingMode::Crop;
    float m_amount = 10.0f;  ///< pixels cut from the picture's width; below 0, tilt pans the other way
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_preserveAspect = true;  ///< cut the window to the rectangle's shape, as Crop always does
    float m_xOffset = 0.0f;
    float m_yOffset = 0.0f;
    float m_parallaxBoost = 0.0f;  ///< 1 pans twenty times as fast
    bool m_useGyroscope = false;
    float m_xSensitivity = 1.0f;
    float m_ySensitivity = 1.0f;
    float m_damping = 0.2f;  ///< seconds

    Handle<Image> m_image;
    Handle<RawImage> m_rawImage;
    bool m_isSetup = false;
    Vec3 m_acceleration;
    std::optional<std::uint32_t> m_croppedVersion;  ///< of the rectangle
};
