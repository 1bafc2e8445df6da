#pragma once

#include <memory>

#include "engine/canvas/UIRect.h"

class Camera;
struct CanvasContents;

/// Shows the graphics below it and lets them be hit, for as long as it is enabled. A root canvas (one with no canvas
/// above it) covers the window, and scales itself so that one world unit is one pixel from the lower left corner. That
/// holds in both modes, so no position needs converting through a camera.
class Canvas final : public UIComponent {
public:
    /// Overlay canvases come in front of all others. One in Camera mode takes its camera's turn, and is hidden while
    /// that camera is off; without a camera it is an overlay.
    NESTED_ENUM(Mode, Overlay, Camera);
    NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
    /// Expand makes the canvas at least as large as the reference on both axes, and Shrink at most.
    NESTED_ENUM(MatchMode, MatchWidthOrHeight, Expand, Shrink);

    static void Describe(Fields<Canvas>& a_fields);

    Canvas();
    ~Canvas() override;

    /// Lays out every canvas now, as happens anyway before each frame is drawn.
    static void UpdateAll();

    bool IsRoot() const { return ParentCanvas() == nullptr; }
    Canvas& Root();
    /// This and every canvas above it are enabled, and its camera is on.
    bool IsShown() const;

    /// A nested canvas has its root's mode, camera and scale.
    Mode GetMode() const;
    void SetMode(Mode a_mode) { m_mode = a_mode; }
    Camera* GetCamera() const;
    void SetCamera(Camera* a_camera);
    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    Rect PixelRect() const;

    /// Higher is in front. A nested canvas has its parent's unless it overrides it.
    int SortingOrder() const;
    void SetSortingOrder(int a_order) { m_sortingOrder = a_order; }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool a_override);

private:
    friend class CanvasSystem;
    friend class UIComponent;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Canvas* ParentCanvas() const;
    const Canvas& Root() const;
    void FitToWindow();

    Mode m_mode = Mode::Overlay;
    Handle<Camera> m_camera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    MatchMode m_matchMode = MatchMode::Expand;
    Vec2 m_referenceResolution{1136.0f, 640.0f};
    float m_matchWidthOrHeight = 0.0f;  ///< 0 follows the width, 1 the height

    bool m_layoutDirty = true;
    bool m_drawingDirty = true;
    std::unique_ptr<CanvasContents> m_contents;
};
