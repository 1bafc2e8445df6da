/*
 * Opens a copy of the list template with one row per option, and turns a change of a row's toggle
 * into SetValue. Open adds a blocker under the root canvas, copies and fills the list, and only
 * then moves it onto the screen, since that step needs the final size. m_openList tells whether
 * the list is open, and Close drops it together with the blocker.
 */
#include "engine/canvas/controls/Dropdown.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"

REGISTER_TYPE(Dropdown);

namespace {

constexpr int k_listSortingOrder = 30000;

void BringToFront(SceneObject& a_object, int a_sortingOrder) {
    auto& canvas = a_object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(a_sortingOrder);
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& a_fields) {
    a_fields.Base<Control>().FIELD(m_options).FIELD(m_value).FIELD(m_caption).FIELD(m_list).FIELD(m_onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> a_options) {
    Close();
    m_options = std::move(a_options);
    // Fits the kept index to the new options without calling the listeners: 4 becomes 2 when three
    // options are left.
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int a_value) {
    const int before = m_value;
    SetValueWithoutNotify(a_value);
    if (m_value != before) m_onValueChanged(m_value);
}

void Dropdown::SetValueWithoutNotify(int a_value) {
    m_value = std::clamp(a_value, 0, std::max(static_cast<int>(m_options.size()) - 1, 0));
    if (m_caption) m_caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::Open() {
    if (IsOpen() || !IsUsable() || m_options.empty() || !GetCanvas()) return;
    if (!m_list || !m_list->GetComponentInChildren<Toggle>()) {
        return Log::Error("Dropdown: {0} has no list with a toggle", Object().FullName());
    }
    Canvas& root = GetCanvas()->Root();
    AddBlocker(root);
    m_openList = m_list->Object().Instantiate(m_list->Object().Parent());
    m_openList->SetActive(true);
    BringToFront(*m_openList, k_listSortingOrder);
    FillList(*m_openList->GetComponentInChildren<Toggle>());
    KeepListOnScreen(root);
}

void Dropdown::Close() {
    // Both handles are emptied before the first Destroy, so IsOpen() is already false by then and
    // a second Close does nothing.
    for (const auto& part : {std::exchange(m_openList, nullptr), std::exchange(m_blocker, nullptr)}) {
        if (part) part->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*a_event*/) {
    Dropdown::OnSubmit();
}

void Dropdown::OnSubmit() {
    IsOpen() ? Close() : Open();
}

void Dropdown::OnMove(Vec2 a_direction) {
    if (!IsOpen()) return Control::OnMove(a_direction);
    m_openList->GetComponentsInChildren<Toggle>()[m_value]->Select();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(m_value);
}

void Dropdown::OnDisable() {
    Close();
    Control::OnDisable();
}

/// A click anywhere but on the list closes it.
void Dropdown::AddBlocker(Canvas& a_root) {
    m_blocker = SceneObject::Create("Blocker", &a_root.Object());
    BringToFront(*m_blocker, k_listSortingOrder - 1);
    m_blocker->AddComponent<Image>().SetColor(k_clear);
    m_blocker->AddComponent<Button>().OnClick().Add(this, &Dropdown::Close);
}

void Dropdown::FillList(Toggle& a_item) {
    UIRect& list = *m_openList->GetComponent<UIRect>();
    UIRect& content = *a_item.GetRect().ParentRect();
    const float rowHeight = a_item.GetRect().Size().y;
    const float height = rowHeight * m_options.size();
    auto* view = m_openList->GetComponentInChildren<ScrollView>();
    const UIRect& window = view && view->Viewport() ? *view->Viewport() : content;
    // Must come before content.Resize, as window may be content itself. With rows of 20, three
    // options need 60, so a window of 150 makes the list 90 shorter; ten options need 200 and
    // leave its height as it is.
    list.Resize(Axis::Vertical, list.Size().y - std::max(window.Size().y - height, 0.0f));
    content.Resize(Axis::Vertical, height);

    a_item.Object().SetActive(false);
    for (int index = 0; index < std::ssize(m_options); ++index) {
        Toggle& row = Instantiate(a_item, &content.Object());
        row.SetOnWithoutNotify(index == m_value);
        row.Object().SetActive(true);
        row.GetRect().SetSpan(Axis::Vertical, content.Bounds().Max().y - rowHeight * (index + 1), rowHeight);
        if (auto* label = row.GetComponentInChildren<Text>()) label->SetText(m_options[index]);
        // Closes the list and takes the selection back before SetValue, so that the listeners of
        // the value find the list closed. The flag is ignored: switching the current row off
        // closes the list too.
        row.OnValueChanged().Add(this, [this, index](bool) {
            Close();
            Select();
            SetValue(index);
        });
        if (view && index == m_value) view->Reveal(row.GetRect());
    }
}

/// A list that would run off the bottom opens upwards.
void Dropdown::KeepListOnScreen(const Canvas& a_root) const {
    const Rect list = m_openList->GetComponent<UIRect>()->ScreenBounds();
    if (list.y >= 0.0f) return;
    // Lifts the list's bottom to this control's top, unless the list would then pass the top of
    // the screen. With the control's top at 80 and a list from -60 to 50, the rise is 140; on a
    // screen 180 high it is 130.
    const float rise = std::min(GetRect().ScreenBounds().Max().y - list.y, a_root.PixelRect().height - list.Max().y);
    Transform& transform = m_openList->GetTransform();
    transform.SetPosition(transform.Position() + k_up * rise);
}
