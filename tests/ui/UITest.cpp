/*
 * Gives a test an open screen to work on and keeps a log of the UI and audio events routed
 * meanwhile, which TakeEvents reads and empties.
 */
#include "ui/UITest.h"

REGISTER_TYPE(SpyScreen);

UITest::UITest(const HeadlessHost::Options& a_options) : CanvasTest(a_options) {
    const auto record = [this](EnumValue a_code, const Boxed& a_parameter) {
        std::string event = a_code.ToString();
        if (const auto* screen = a_parameter.Target<Component>()) event += ":" + screen->Name();
        if (const auto* name = a_parameter.Find<EnumValue>()) event += ":" + name->ToString();
        m_events.push_back(event);
    };
    for (const EnumInfo* codes : {&EnumInfoOf<KelvoUIEventCode>(), &EnumInfoOf<KelvoAudioEventCode>()}) {
        m_subscriptions.push_back(Subscribe(EventRouter::Global(), record, *codes));
    }
}

SpyScreen& UITest::ShowScreen(const std::string& a_children) {
    SceneObject& root = Spawn(R"({"Canvas": {}, "CanvasGroup": {}, "Animator": {"m_controller": "animations/Screen"},
        "KelvoAnimatedUI": {}, "SpyScreen": {}, "ScreenEventCollector": {}, "children": [)" +
                              a_children + "]}");
    Settle();
    // The screen's own opening events are dropped, so a test sees just what it causes.
    m_events.clear();
    return *root.GetComponent<SpyScreen>();
}

std::string UITest::TakeEvents(std::string_view a_containing) {
    std::string text;
    // Events that don't match are discarded as well, so a second call with another filter can't
    // find them.
    for (const std::string& event : std::exchange(m_events, {})) {
        if (event.find(a_containing) != std::string::npos) text += (text.empty() ? "" : " ") + event;
    }
    return text;
}
