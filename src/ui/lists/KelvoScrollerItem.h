#pragma once

#include <string>

#include "engine/canvas/UIComponent.h"
#include "engine/core/Callback.h"
#include "foundation/utilities/CurveUtils.h"
#include "ui/helpers/ICloneAndDeprecate.h"
#include "ui/lists/ItemEventCollector.h"

class Graphic;
class KelvoAnimatedUI;
class KelvoText;

/// One of a KelvoScrollRect's pooled items. It shows one entry at a time, and can be expanded and selected.
class KelvoScrollerItem : public UIComponent, public IItemEventListener, public ICloneAndDeprecate {
public:
    static constexpr auto k_defaultKey = "Normal";
    static constexpr auto k_expandKey = "Expanded";
    static constexpr auto k_selectKey = "Selected";

    static void Describe(Fields<KelvoScrollerItem>& a_fields);

    int Index() const override { return m_index; }
    /// Shows that entry, without reporting a change of size that follows from it.
    void SetIndex(int a_index);
    /// A subclass fills itself from its data here, and calls this too. Index() is still the old one.
    virtual void OnIndexChanged(int a_index);

    virtual void Expand(bool a_isExpanded);
    void ToggleExpanded() override { Expand(!m_isExpanded); }
    bool IsSelected() const override { return m_isSelected; }
    /// The list's own calls are not reported back to it, and skip the animation.
    virtual void Select(bool a_isSelected, bool a_fromScrollRect);
    void ToggleSelected() override;
    virtual void Setup();

    void SetDimensionChangedCallback(Callback<KelvoScrollerItem&> a_callback) {
        m_dimensionsCallback = std::move(a_callback);
    }
    void SetExpandCallback(Callback<KelvoScrollerItem&> a_callback) { m_expandCallback = std::move(a_callback); }
    void SetSelectCallback(Callback<int> a_callback) { m_selectCallback = std::move(a_callback); }

    bool UseProceduralExpansion() const { return m_useProceduralExpansion; }
    bool UseAnimator() const { return m_useAnimator; }
    float ExpansionTime() const { return m_expansionTime; }
    KelvoText* ItemText() const { return m_itemText.Get(); }
    const std::string& ItemTextFormat() const { return m_itemTextFormat; }
    void SetItemTextFormat(std::string a_format) { m_itemTextFormat = std::move(a_format); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnRectResized() override;
    virtual Routine ExpansionCoroutine(float a_targetExpansion);

private:
    friend class KelvoScrollRect;

    void ShowExpansion(float a_expansion);

    Handle<KelvoText> m_itemText;
    std::string m_itemTextFormat = "Item {0}";  ///< of the index plus one; empty shows the bare index
    bool m_useProceduralExpansion = false;      ///< expand by growing the rectangle
    bool m_useAnimator = false;
    float m_expansionDeltaX = 100.0f;
    float m_expansionDeltaY = 0.0f;
    float m_expansionTime = 0.2f;  ///< unscaled seconds
    CurveUtils::CurveType m_expansionCurve = CurveUtils::CurveType::kExpoInOut;
    bool m_useProceduralSelection = false;  ///< show the glow while selected
    Handle<Graphic> m_selectionGlow;
    bool m_allowDeselection = false;

    int m_index = 0;
    bool m_ignoreCallback = false;
    bool m_isExpanded = false;
    bool m_isSelected = false;
    bool m_isSetup = false;
    Callback<KelvoScrollerItem&> m_dimensionsCallback;
    Callback<KelvoScrollerItem&> m_expandCallback;
    Callback<int> m_selectCallback;
    Handle<KelvoAnimatedUI> m_animManager;
    Vec2 m_sizeDelta;  ///< while collapsed
    RoutineHandle m_expansionCoroutine;
    float m_currentExpansion = 0.0f;
};
