#pragma once

#include "engine/scene/Component.h"
#include "race/drivers/RacerData.h"
#include "race/session/RaceManager.h"

class Light;

/// Starts a race at once on the track that is in the scene.
class TrackTester final : public Component {
public:
    static void Describe(Fields<TrackTester>& a_fields);

    /// After the race manager has started.
    int ExecutionOrder() const override { return 10; }

private:
    void OnStart() override;

    Handle<RaceManager> m_raceManager;
    Handle<Light> m_editorPreviewLight;  ///< put out for the race, which the scenery lights
    RaceManager::PlayerType m_playerType = RaceManager::PlayerType::Human;
    DrivingStyle m_playerAIType = DrivingStyle::Average;
    RaceManager::OpponentType m_opponentType = RaceManager::OpponentType::None;
    RacerData m_opponentData;
};
