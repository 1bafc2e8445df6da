/*
 * The base class handles the timing of the lesson, and each derived class supplies the object to
 * be revealed through Explanation.
 */
#pragma once

#include "game/tutorial/overlays/UIFtueOverlay.h"

/// A lesson over the leaderboard, which lets the standings slide in before it explains them.
class UIFtueExplanation : public UIFtueOverlay {
public:
    static void Describe(Fields<UIFtueExplanation>& a_fields);

    void Open() override;

private:
    // Called on opening and again after the delay. The overrides below dereference their handle,
    // so it must be set by then.
    virtual SceneObject& Explanation() const = 0;

    float m_delayBeforeShowing = 1.5f;  ///< seconds
};

class UIFtueLeaderboardIntro : public UIFtueExplanation {
public:
    static void Describe(Fields<UIFtueLeaderboardIntro>& a_fields);

private:
    SceneObject& Explanation() const override { return *m_leaderboardFTUEInfo; }

    Handle<SceneObject> m_leaderboardFTUEInfo;
};

class UIFtueDropzone : public UIFtueExplanation {
public:
    static void Describe(Fields<UIFtueDropzone>& a_fields);

private:
    SceneObject& Explanation() const override { return *m_dropzoneFTUEInfo; }

    Handle<SceneObject> m_dropzoneFTUEInfo;
};
