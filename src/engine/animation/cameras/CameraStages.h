#pragma once

#include "engine/animation/cameras/CameraPose.h"
#include "engine/scene/Component.h"

class VirtualCamera;

/// One step in working out the pose of the VirtualCamera on the same object. A stage whose target is missing does
/// nothing. A damping is the seconds taken to close all but 1/e of a gap.
class CameraStage : public Component {
public:
    /// In the order in which they run.
    enum class Kind { Body, Aim, Noise };

    struct Frame {
        const VirtualCamera& camera;
        float seconds;
        bool snap;
        float aspect = 0.0f;  ///< width over height of the picture shown; 0 when nothing shows it

        /// The share of a gap to close in this frame.
        float CatchUp(float a_damping) const;
    };

    virtual Kind GetKind() const = 0;
    virtual void Apply(const Frame& a_frame, CameraPose& a_pose) = 0;
};

/// Keeps an offset from the followed target.
class FollowBody final : public CameraStage {
public:
    static void Describe(Fields<FollowBody>& a_fields);

    void SetFollowOffset(Vec3 a_offset) { m_followOffset = a_offset; }

    Kind GetKind() const override { return Kind::Body; }
    void Apply(const Frame& a_frame, CameraPose& a_pose) override;

private:
    Vec3 m_followOffset{0.0f, 0.0f, -10.0f};
    float m_damping = 0.0f;
    float m_orbit = 0.0f;            ///< degrees by which the offset is turned about the vertical
    bool m_turnsWithLookAt = false;  ///< it is also turned by the heading of the target looked at
    float m_turnDamping = 0.0f;

    float m_heading = 0.0f;
};

/// Keeps the camera's rotation, and moves it so that the followed target, with an offset, is in the picture's centre,
/// but slides it across the view as far as it takes to keep the whole of its subject inside its zone of the picture.
/// The subject is the target looked at, or else the one followed, so that a followed point that trails behind it
/// cannot let it out. Its box stays upright along the world's axes, so that a subject that spins does not shake the
/// camera.
class FramingBody final : public CameraStage {
public:
    static void Describe(Fields<FramingBody>& a_fields);

    /// Metres from the followed point, along the view: further back where the picture is too narrow to show the
    /// least width.
    float CameraDistance(float a_aspect, float a_fieldOfView) const;
    /// Along the world's axes.
    Vec3 TrackedObjectOffset() const { return m_trackedObjectOffset; }
    void SetTrackedObjectOffset(Vec3 a_offset) { m_trackedObjectOffset = a_offset; }

    Kind GetKind() const override { return Kind::Body; }
    void Apply(const Frame& a_frame, CameraPose& a_pose) override;

private:
    void KeepSubjectInZone(const Transform& a_subject, float a_aspect, CameraPose& a_pose) const;

    float m_cameraDistance = 10.0f;
    float m_leastWidth = 0.0f;  ///< metres across the picture at the camera's distance, whatever the window's shape
    Vec3 m_trackedObjectOffset;
    float m_damping = 0.0f;
    /// Shares of the picture from its lower left: no corner of the subject's box is shown outside, whatever the offset
    /// asks.
    Vec2 m_targetZoneLow{0.0f, 0.0f};
    Vec2 m_targetZoneHigh{1.0f, 1.0f};
    Vec3 m_subjectCentre;    ///< metres from the subject, along the world's axes
    Vec3 m_subjectHalfSize;  ///< metres, along the world's axes; none holds its centre alone
};

/// Turns the camera to the target looked at.
class AimComposer final : public CameraStage {
public:
    static void Describe(Fields<AimComposer>& a_fields);

    /// Along the target's axes.
    void SetTrackedObjectOffset(Vec3 a_offset) { m_trackedObjectOffset = a_offset; }

    Kind GetKind() const override { return Kind::Aim; }
    void Apply(const Frame& a_frame, CameraPose& a_pose) override;

private:
    Vec3 m_trackedObjectOffset;
    float m_damping = 0.0f;

    Vec3 m_aimPoint;
};

/// Shakes the camera.
class CameraNoise final : public CameraStage {
public:
    static void Describe(Fields<CameraNoise>& a_fields);

    float Amplitude() const { return m_amplitude; }
    void SetAmplitude(float a_amplitude) { m_amplitude = a_amplitude; }

    Kind GetKind() const override { return Kind::Noise; }
    void Apply(const Frame& a_frame, CameraPose& a_pose) override;

private:
    float m_amplitude = 0.0f;
    Vec3 m_degrees{0.3f, 0.2f, 0.2f};  ///< the most pitch, yaw and roll at an amplitude of 1
    float m_frequency = 13.0f;         ///< hertz

    float m_phase = 0.0f;
};
