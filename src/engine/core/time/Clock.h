#pragma once

#include <cstdint>

/// The game's clocks, moved on once a frame. Times are seconds since start-up.
class Clock {
public:
    static constexpr float k_fixedDeltaTime = 0.02f;

    void BeginFrame(double a_realSeconds);
    /// Enters the next fixed step that is due. False, and back in frame time, when there is none.
    bool NextFixedStep();

    /// Scaled time. Inside a fixed step these two give that step's time and length.
    double Time() const { return m_inFixedStep ? FixedTime() : m_time; }
    float DeltaTime() const { return m_inFixedStep ? k_fixedDeltaTime : m_deltaTime; }
    /// The scaled time of the latest fixed step.
    double FixedTime() const;
    /// Neither scaled nor capped.
    double UnscaledTime() const { return m_unscaledTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    std::int64_t FrameCount() const { return m_frameCount; }

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float a_scale);
    /// A longer frame slows the game down instead of making it jump.
    void SetMaximumDeltaTime(float a_seconds) { m_maximumDeltaTime = a_seconds; }

private:
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_timeScale = 1.0f;
    float m_maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t m_frameCount = 0;
    std::int64_t m_fixedStepCount = 0;
    bool m_inFixedStep = false;
};
