/*
 * Drives a headless application one simulated frame at a time, so that a test decides how much
 * time passes. RunFor and StepUntil both go through Step, while WriteAsset and Spawn give the
 * application something to work on.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

#include "engine/core/math/Random.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/Scenes.h"

EngineTest::EngineTest(const HeadlessHost::Options& a_options)
    : m_host(a_options), m_application(std::in_place, m_host) {
    // A fixed seed makes the random draws repeatable from test to test. Restart does not seed
    // again.
    Random::Shared().Seed(1);
}

void EngineTest::Step(int a_frames, double a_frameSeconds) {
    for (int i = 0; i < a_frames; ++i) {
        m_host.AdvanceTime(a_frameSeconds);
        m_application->Step(a_frameSeconds);
    }
}

void EngineTest::RunFor(double a_seconds, double a_frameSeconds) {
    Step(RoundToInt(a_seconds / a_frameSeconds), a_frameSeconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& a_condition) {
    // With at least 1 ms of sleep per frame, other threads get a minute or more before this gives
    // up.
    constexpr int k_patienceFrames = 60'000;
    for (int frame = 0; frame < k_patienceFrames; ++frame) {
        if (a_condition()) return true;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void EngineTest::Restart() {
    // emplace destroys the old application before it builds the new one, so the two never share
    // the host.
    m_application.emplace(m_host);
}

void EngineTest::WriteAsset(std::string_view a_name, std::string_view a_content) {
    ASSERT_EQ(Files::Write(m_assetFolder.Get() / a_name, a_content).error, "");
}

SceneObject& EngineTest::Spawn(std::string_view a_json, SceneObject* a_parent) {
    const Json json = Json::Parse(a_json);
    SceneObject& parent = a_parent ? *a_parent : Scenes::Current().Active().Root();
    return parent.Adopt(ReadObject(DataReader(json, "test"), "Object"));
}
