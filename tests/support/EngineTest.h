#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"

/// A running, empty, headless application with its own data folder. The shipped assets can be loaded, and those that
/// the test writes hide them.
class EngineTest : public testing::Test {
protected:
    static constexpr double k_frameSeconds = 1.0 / 60.0;

    explicit EngineTest(const HeadlessHost::Options& a_options = {});

    void Step(int a_frames = 1, double a_frameSeconds = k_frameSeconds);
    void RunFor(double a_seconds, double a_frameSeconds = k_frameSeconds);
    /// For work on other threads: runs frames until the condition holds. False if it never does.
    bool StepUntil(const std::function<bool()>& a_condition);
    /// Quits and starts again on the same data folder.
    void Restart();

    /// The name includes the file's ending.
    void WriteAsset(std::string_view a_name, std::string_view a_content);
    /// Adds the object that the JSON describes to the scene.
    SceneObject& Spawn(std::string_view a_json, SceneObject* a_parent = nullptr);
    template <class T>
    T& Spawn() {
        return SceneObject::Create(TypeOf<T>().Name()).template AddComponent<T>();
    }

    LogCapture m_log;
    TemporaryFolder m_assetFolder;
    Assets::ExtraFolder m_extraAssets{m_assetFolder.Get()};
    HeadlessHost m_host;
    std::optional<Application> m_application;
};
