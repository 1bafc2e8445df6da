#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Listeners.h"

class Toggle;

/// Chooses one of several texts from a list that opens in front of everything else.
class Dropdown : public Control, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Fields<Dropdown>& a_fields);

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> a_options);
    int Value() const { return m_value; }
    void SetValue(int a_value);
    void SetValueWithoutNotify(int a_value);
    Listeners<int>& OnValueChanged() { return m_onValueChanged; }

    bool IsOpen() const { return bool(m_openList); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;
    void OnCancel() override { Close(); }
    void OnMove(Vec2 a_direction) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasChanged() override { Close(); }

private:
    void AddBlocker(Canvas& a_root);
    void FillList(Toggle& a_item);
    void KeepListOnScreen(const Canvas& a_root) const;

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<Text> m_caption;
    /// Inactive. It holds one Toggle with a Text, which is repeated down its parent; the list shrinks to fit them.
    Handle<UIRect> m_list;
    Listeners<int> m_onValueChanged;

    Handle<SceneObject> m_openList;
    Handle<SceneObject> m_blocker;
};
