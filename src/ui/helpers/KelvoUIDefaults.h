/*
 * Keeps the values that new UI elements start from, grouped into blocks that each have their own
 * Describe. Callers read them through const getters that forward to a field of one block. The
 * sprite getters other than DefaultSprite go through OrDefault, so a skin with nothing but a
 * default sprite still serves them. The editing flags are reached through static functions and so
 * need no instance, while the animation lookups work on the lists held by the component.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Assets.h"
#include "ui/helpers/KelvoLayerName.h"
#include "ui/names/ScreenNames.h"
#include "ui/names/UISounds.h"

// Used here only as the argument of Asset, so a declaration is enough. Code that looks inside one
// of these types must include its header.
class AnimatorController;
class Font;
class Material;
class UISprite;

/// The look and behaviour that new screens, buttons and texts start from, and the fold-out flags of editing panels.
class KelvoUIDefaults final : public Component {
public:
    // The name is the key a caller searches by, and the controller is what the search hands back.
    struct StandardAnimation {
        static void Describe(Fields<StandardAnimation>& a_fields);

        std::string m_animationName = "Default";
        Asset<const AnimatorController> m_controller;
    };

    struct UIAnimationsBlock {
        static void Describe(Fields<UIAnimationsBlock>& a_fields);

        // Buttons and screens have separate lists, so the same name can stand in both and lead to
        // different controllers.
        std::vector<StandardAnimation> m_buttons;
        std::vector<StandardAnimation> m_screens;
    };

    struct UIDefaultsBlock {
        static void Describe(Fields<UIDefaultsBlock>& a_fields);

        SoundClipNamesClass m_onClickSound = SoundClipNames::None;
        SoundClipNamesClass m_disabledSound = SoundClipNames::None;
        std::vector<OverlayNamesClass> m_overlays{2};
        float m_buttonDelay = 0.25f;  ///< seconds
    };

    struct UICanvasBliock {
        static void Describe(Fields<UICanvasBliock>& a_fields);

        bool m_splitCanvases = false;
        Canvas::ScaleMode m_scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        Canvas::MatchMode m_screenMatchMode = Canvas::MatchMode::Expand;
        // Width, then height, in the units that canvas scaling starts from.
        Vec2 m_referenceResolution{1136.0f, 640.0f};
        float m_matchWidthOrHeight = 0.0f;
    };

    struct UISkinBlock {
        static void Describe(Fields<UISkinBlock>& a_fields);

        Asset<Font> m_font;
        // Any of these but m_defaultSprite may stay unset, because its getter then falls back to
        // m_defaultSprite.
        Asset<UISprite> m_defaultSprite, m_knobSprite, m_squareSprite, m_closeSprite, m_frameSprite;
        Asset<UISprite> m_downArrowSprite, m_panelSprite, m_dropShadowSprite, m_roundedSprite;
        // Channels are written from 0 to 255 and scaled to the range 0 to 1: 160 becomes about
        // 0.63 and an alpha of 255 becomes 1. The 1.0f matters, since 1 / 255 in integers is 0 and
        // would wipe out the colour.
        Color m_panelColor = Color{160, 170, 200, 255} * (1.0f / 255);
        // An alpha of 175 comes to about 0.69, so what lies behind the blocker is dimmed but not
        // hidden.
        Color m_inputBlockerColor = Color{25, 25, 25, 175} * (1.0f / 255);
        Color m_textColor = Color{65, 85, 110, 255} * (1.0f / 255);
    };

    struct UILocalisationBlock {
        static void Describe(Fields<UILocalisationBlock>& a_fields);

        std::vector<std::string> m_filterNames;
    };

    struct UIAdvancedBlock {
        static void Describe(Fields<UIAdvancedBlock>& a_fields);

        KelvoLayerName m_layer;
        bool m_textProDefault = false;
        Asset<Material> m_UIMaterial;
        Asset<Material> m_fontMaterial;
    };

    /// Kept in the settings store.
    enum class Flag {
        ExpandTextCharacter,
        ExpandTextParagraph,
        ExpandAudio,
        ExpandFeedback,
        ExpandAdvanced,
        ExpandExtras,
        ShowHitZones
    };

    static constexpr auto k_enumPath = "UI/Code/Enums";
    // These three are constants already in the range 0 to 1, so they need no scaling, and a skin
    // cannot change them.
    static constexpr Color HighlightedColor{0.8f, 1.0f, 0.8f, 1.0f};
    static constexpr Color GreenColor{0.55f, 1.0f, 0.55f, 1.0f};
    static constexpr Color RedColor{1.0f, 0.55f, 0.55f, 1.0f};

    static void Describe(Fields<KelvoUIDefaults>& a_fields);

    /// ShowHitZones also holds while the hit zones' own debug flag does, and clearing it clears that too.
    static bool GetFlag(Flag a_flag);
    static void SetFlag(Flag a_flag, bool a_value);

    // The canvas getters return copies, so a caller that keeps one does not see a later change to
    // the block.
    bool SplitCanvases() const { return m_canvas.m_splitCanvases; }
    Canvas::ScaleMode CanvasScaleMode() const { return m_canvas.m_scaleMode; }
    Canvas::MatchMode CanvasScreenMatchMode() const { return m_canvas.m_screenMatchMode; }
    Vec2 CanvasReferenceResolution() const { return m_canvas.m_referenceResolution; }
    float CanvasMatchWidthOrHeight() const { return m_canvas.m_matchWidthOrHeight; }

    bool TextProIsDefault() const { return m_advanced.m_textProDefault; }
    Asset<Material> DefaultUIMaterial() const { return m_advanced.m_UIMaterial; }
    Asset<Material> DefaultFontMaterial() const { return m_advanced.m_fontMaterial; }
    // The index is asked of the stored layer at each call instead of being kept as a number.
    int DefaultLayerIndex() const { return m_advanced.m_layer.LayerIndex(); }

    Asset<Font> DefaultFont() const { return m_skin.m_font; }
    Color PanelColor() const { return m_skin.m_panelColor; }
    Color InputBlockerColor() const { return m_skin.m_inputBlockerColor; }
    Color TextColor() const { return m_skin.m_textColor; }
    // The one sprite getter without a fallback, since it is the fallback. If it is empty, the
    // other sprite getters return empty for their unset sprites too.
    Asset<UISprite> DefaultSprite() const { return m_skin.m_defaultSprite; }
    Asset<UISprite> DefaultKnobSprite() const { return OrDefault(m_skin.m_knobSprite); }
    Asset<UISprite> DefaultSquareSprite() const { return OrDefault(m_skin.m_squareSprite); }
    Asset<UISprite> DefaultFrameSprite() const { return OrDefault(m_skin.m_frameSprite); }
    Asset<UISprite> DefaultCloseSprite() const { return OrDefault(m_skin.m_closeSprite); }
    Asset<UISprite> DefaultDownArrowSprite() const { return OrDefault(m_skin.m_downArrowSprite); }
    Asset<UISprite> DefaultPanelSprite() const { return OrDefault(m_skin.m_panelSprite); }
    Asset<UISprite> DefaultDropShadow() const { return OrDefault(m_skin.m_dropShadowSprite); }
    Asset<UISprite> DefaultRoundedSprite() const { return OrDefault(m_skin.m_roundedSprite); }

    float ButtonActionDelay() const { return m_defaults.m_buttonDelay; }
    // Value() unwraps the serializable holder, so callers deal in the plain enum.
    SoundClipNames ButtonOnClickSound() const { return m_defaults.m_onClickSound.Value(); }
    SoundClipNames ButtonDisabledSound() const { return m_defaults.m_disabledSound.Value(); }
    // Returned by reference: it stays valid only as long as this component does, and a caller that
    // outlives it must copy the list.
    const std::vector<OverlayNamesClass>& DefaultScreenOverlays() const { return m_defaults.m_overlays; }

    /// Case does not count. A button animation is asked for without the spaces of its name.
    Asset<const AnimatorController> FindButtonAnimByName(std::string_view a_animName) const;
    Asset<const AnimatorController> FindScreenAnimByName(std::string_view a_animName) const;

private:
    // A sprite that is set wins. With m_knobSprite unset and m_defaultSprite set,
    // DefaultKnobSprite gives the default one.
    Asset<UISprite> OrDefault(const Asset<UISprite>& a_sprite) const { return a_sprite ? a_sprite : DefaultSprite(); }

    UIAnimationsBlock m_animations;
    UIDefaultsBlock m_defaults;
    UICanvasBliock m_canvas;
    std::vector<std::string> m_tags;
    UISkinBlock m_skin;
    UILocalisationBlock m_localisation;
    UIAdvancedBlock m_advanced;
};
