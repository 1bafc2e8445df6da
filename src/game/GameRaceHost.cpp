/*
 * Answers the race's questions by looking them up through Game and passes what the race reports on
 * to the event's save record or the screen manager. Its one piece of state is the handle to Game,
 * so an answer reflects the car, difficulty and event selected when it is asked. Cars leave as
 * CarRecord values made by RecordOf, not as catalogue entries. RaceEventManager's IsRacingStage
 * decides whether difficulty and progress come from the career or are given as neutral values.
 */
#include "game/GameRaceHost.h"

#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "race/track/RaceTrack.h"
#include "ui/screens/KelvoScreenManager.h"

namespace {

RaceHost::CarRecord RecordOf(const CarData& a_car) {
    return {a_car.Name(), a_car.Guid(), a_car.CarTemplate()};
}

}  // namespace

GameRaceHost::GameRaceHost(Game& a_game) : m_game(a_game) {}

// Friendship gives access to the Asset itself; Game's public accessor returns a plain reference.
Asset<const BaseCarConfigData> GameRaceHost::CarConfigData() const {
    return m_game->m_carConfigData;
}

Asset<const AIData> GameRaceHost::GetAIData() const {
    return m_game->m_aiData;
}

const TrackSurfaceMaterials& GameRaceHost::GetTrackSurfaceMaterials() const {
    return m_game->GetTrackSurfaceMaterials();
}

// SelectedCar returns a reference, so there is no null to handle as there would be with Game's
// PlayerCar.
RaceHost::CarRecord GameRaceHost::PlayerCar() const {
    return RecordOf(m_game->SelectedCar());
}

std::optional<RaceHost::CarRecord> GameRaceHost::FindCar(const GUID& a_guid) const {
    const CarData* car = m_game->GetCarDataList().GetEntryByGuid(a_guid);
    return car ? std::optional(RecordOf(*car)) : std::nullopt;
}

GUID GameRaceHost::GetCarGuidByName(std::string_view a_carName) const {
    return m_game->GetCarDataList().GetCarGuidByName(a_carName);
}

int GameRaceHost::GetTotalStatDeltaAtLevel(UpgradeType a_type, int a_level) const {
    return m_game->GetUpgradeDataList().GetTotalStatDeltaAtLevel(a_type, a_level);
}

int GameRaceHost::GetTotalStatDeltaAtCurrentLevel(const RaceCar& a_car, UpgradeType a_type) const {
    return m_game->GetTotalStatDeltaAtCurrentLevel(a_car, a_type);
}

int GameRaceHost::RaceDifficulty() const {
    const RaceEventManager& career = m_game->GetRaceEventManager();
    return career.IsRacingStage() ? career.RaceDifficulty() : 1;
}

float GameRaceHost::GetBoostFactor(BoostType a_type) const {
    return m_game->GetRaceEventManager().GetBoostFactor(a_type);
}

// The stage test must come before the save record is dereferenced. A race outside an event gets
// nullopt.
std::optional<RaceHost::EventProgress> GameRaceHost::GetEventProgress() const {
    if (!m_game->GetRaceEventManager().IsRacingStage()) return std::nullopt;
    const RaceEventSaveData& record = *RaceEventManager::GetRaceEventSaveData();
    return EventProgress{record.RewindPipsRemaining(), record.ShowRacingLineNumStages()};
}

void GameRaceHost::SaveRewindPips(int a_remaining) {
    RaceEventManager::GetRaceEventSaveData()->SetRemainingRewindPips(a_remaining);
}

void GameRaceHost::CountStageStart() {
    RaceEventManager::GetRaceEventSaveData()->StartRaceStage();
}

// Without a screen manager nothing opens, and the race carries on.
void GameRaceHost::OpenStageIntroPopup(RaceTrack& a_track) {
    if (auto* screens = KelvoScreenManager::Instance()) screens->OpenPopup(PopupNames::StageIntroPopup, &a_track);
}

void GameRaceHost::OpenRaceScreen() {
    if (auto* screens = KelvoScreenManager::Instance()) screens->OpenScreen(ScreenNames::RaceScreen);
}
