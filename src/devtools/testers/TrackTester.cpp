/*
 * Finds the scene's track and hands it to the race manager with the configured player and
 * opponent. Without a track it logs an error and starts nothing, leaving the light as it was.
 */
#include "devtools/testers/TrackTester.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "race/track/RaceTrack.h"

REGISTER_TYPE(TrackTester);

void TrackTester::Describe(Fields<TrackTester>& a_fields) {
    a_fields.Base<Component>().FIELD(m_raceManager).FIELD(m_editorPreviewLight).FIELD(m_playerType);
    a_fields.FIELD(m_playerAIType).FIELD(m_opponentType).FIELD(m_opponentData);
}

void TrackTester::OnStart() {
    auto* track = Scenes::Current().FindComponent<RaceTrack>();
    if (!track) return Log::Error("No RaceTrack found in the scene.");

    // An assigned light is kept; otherwise the search supplies one, and a scene without lights is
    // accepted.
    if (!m_editorPreviewLight) m_editorPreviewLight = Scenes::Current().FindComponent<Light>();
    m_raceManager->StartRaceImmediate(*track, {}, m_playerType, m_playerAIType, m_opponentType, m_opponentData);
    if (m_editorPreviewLight) m_editorPreviewLight->Object().SetActive(false);
}
