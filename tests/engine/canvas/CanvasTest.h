#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

/// A window of twice the reference size, so that mixing up pixels and canvas units shows.
class CanvasTest : public EngineTest {
protected:
    static constexpr IVec2 k_window{2272, 1280};

    explicit CanvasTest(const HeadlessHost::Options& a_options = {.size = k_window}) : EngineTest(a_options) {}

    /// Makes a canvas with those children, and runs a frame.
    Canvas& Show(const std::string& a_children, const std::string& a_canvas = "{}") {
        SceneObject& root = Spawn(R"({"Canvas": )" + a_canvas + R"(, "children": [)" + a_children + "]}");
        Step();
        return *root.GetComponent<Canvas>();
    }
    template <class T = UIRect>
    T& Get(std::string_view a_name) {
        const Handle<SceneObject> object = Scenes::Current().FindObject(a_name);
        return *Handle<T>(object->GetComponent<T>());
    }
    /// In canvas units from the window's lower left corner, to the nearest one.
    Vec4 Placement(std::string_view a_name) {
        const Rect pixels = Get(a_name).ScreenBounds();
        return glm::round(Vec4(pixels.Min(), pixels.Size()) / Get(a_name).GetCanvas()->ScaleFactor());
    }
    Vec2 Middle(std::string_view a_name) { return Get(a_name).ScreenBounds().Center(); }

    void Send(HostEvent a_event) {
        m_host.Post(std::move(a_event));
        Step();
    }
    void Press(Vec2 a_point) { Send(PointerInput{PointerInput::Action::Press, a_point}); }
    void Move(Vec2 a_point) { Send(PointerInput{PointerInput::Action::Move, a_point}); }
    void Release(Vec2 a_point) { Send(PointerInput{PointerInput::Action::Release, a_point}); }
    void Click(Vec2 a_point) {
        Press(a_point);
        Release(a_point);
    }
    void Hit(Key a_key) {
        Send(KeyInput{a_key, true});
        Send(KeyInput{a_key, false});
    }
};

namespace glm {

inline void PrintTo(const Vec4& a_value, std::ostream* a_stream) {
    *a_stream << ToJson(a_value).Dump();
}

}  // namespace glm
