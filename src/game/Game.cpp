/*
 * Ties the game's catalogues and managers together and keeps the player's car, difficulty and
 * upgrade levels in KelvoPlayerPrefs. Once the fields are read, CheckCatalogues refuses incomplete
 * data; OnCreate then makes this game reachable and restores car and difficulty. The difficulty
 * decides which event list and which AI data are in use. Upgrade levels are not held in memory:
 * each question reads the stored value again.
 */
#include "game/Game.h"

#include <algorithm>
#include <memory>

#include "engine/host/Host.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Arithmetic.h"
#include "game/GameRaceHost.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/UIData.h"
#include "game/tutorial/FTUEManager.h"
#include "race/car/RaceCar.h"
#include "race/road/TrackSurfaceMaterials.h"
#include "race/session/RaceManager.h"
#include "race/session/TrackSimulation.h"
#include "race/sim/AIData.h"
#include "race/sim/BaseCarConfigData.h"
#include "race/track/RaceTrackList.h"

REGISTER_TYPE(Game);

namespace {

constexpr float k_widestTabletAspect = 1.5f;

struct LiveGame {
    Handle<Game> m_instance;
};

// Stored levels hang on this text. After a car or an enumerator is renamed, its old level is no
// longer found and the car counts as level 1.
std::string UpgradeKey(std::string_view a_carName, UpgradeType a_type) {
    return std::string(a_carName) + EnumName(a_type);
}

}  // namespace

// The current event list, the current AI data and the player's car are not among the fields,
// because OnCreate chooses them.
void Game::Describe(Fields<Game>& a_fields) {
    a_fields.Base<Component>().FIELD(m_raceEventDataListEasy).FIELD(m_raceEventDataListHard);
    a_fields.FIELD(m_aiDataEasy).FIELD(m_aiDataHard).FIELD(m_uiData);
    a_fields.FIELD(m_ftueManager).FIELD(m_raceManager).FIELD(m_raceEventManager).FIELD(m_currencyManager);
    a_fields.FIELD(m_carDataList).FIELD(m_raceTrackList).FIELD(m_upgradeDataList).FIELD(m_carConfigData);
    a_fields.FIELD(m_trackSurfaceMaterials).FIELD(m_trackSimulation).FIELD(m_startingPlayerCar);
    a_fields.AfterRead(&Game::CheckCatalogues);
}

Game* Game::Instance() {
    return World::Exists() ? World::Service<LiveGame>().m_instance.Get() : nullptr;
}

// For callers that run while a game exists; Instance is the one that may answer null.
Game& Game::Current() {
    return *World::Service<LiveGame>().m_instance;
}

DateTime Game::ServerUtcDateTime() {
    return Time::UtcNow();
}

bool Game::IsTabletDevice() {
    const Vec2 size(Host::Current().WindowSize());
    // A 4:3 window gives about 1.33 and counts as a tablet, 16:9 gives about 1.78 and does not,
    // nor does exactly 1.5.
    return size.x / size.y < k_widestTabletAspect;
}

void Game::CheckCatalogues() const {
    // Must come before the events, since CheckEvent uses the track and car lists without asking
    // whether they are there.
    if (!m_raceEventDataListEasy || !m_raceEventDataListHard || !m_aiDataEasy || !m_aiDataHard || !m_carDataList ||
        !m_raceTrackList || !m_upgradeDataList || !m_carConfigData || !m_uiData) {
        throw DataError("a catalogue is missing");
    }
    // Both difficulties are checked, whichever one is played, so a wrong name shows at loading and
    // not when its event starts.
    for (const auto& events : {m_raceEventDataListEasy, m_raceEventDataListHard}) {
        for (const RaceEventData& event : events->AllDatas()) CheckEvent(event);
    }
}

void Game::CheckEvent(const RaceEventData& a_event) const {
    // Builds the error without throwing it; the loops below throw at the first unknown name.
    const auto unknown = [&](std::string_view a_kind, std::string_view a_name) {
        return DataError(Format(R"(the event "{0}" names the unknown {1} "{2}")", a_event.Name(), a_kind, a_name));
    };
    for (const auto& group : a_event.RaceTrackGroups()) {
        for (const std::string& track : group.m_raceTrackIds) {
            if (!m_raceTrackList->GetTrackSetup(track)) throw unknown("track", track);
        }
    }
    for (const RacerData& opponent : a_event.Opponents()) {
        if (!m_carDataList->FindByName(opponent.CarName())) throw unknown("car", opponent.CarName());
    }
}

void Game::OnCreate() {
    // Comes first, so that whatever answers OnGameDifficultySet during the steps below can already
    // reach this game.
    World::Service<LiveGame>().m_instance = this;
    World::Current().Install<RaceHost>(std::make_shared<GameRaceHost>(*this));

    const GUID startingCar = m_carDataList->GetCarGuidByName(m_startingPlayerCar);
    const auto storedCar = GUID::Parse(KelvoPlayerPrefs::GetString(k_playerCarPrefsKey));
    // The stored text may be absent, unreadable or name a car that has left the catalogue; in each
    // case the starting car takes its place.
    m_playerCar = m_carDataList->GetEntryByGuid(storedCar && m_carDataList->HasEntryForGuid(*storedCar) ? *storedCar
                                                                                                        : startingCar);

    // Half of all installations start on each difficulty.
    if (!KelvoPlayerPrefs::HasKey(k_isEasyDifficultyModePrefsKey)) {
        // The hash can be negative, and -7 % 2 is -1, so the test is for 0 and not for 1. The
        // choice is stored, so later starts skip this branch.
        SetDifficulty(TextHash(KelvoCore::VendorIdentifier()) % 2 == 0);
    }
    // On later starts this alone selects the lists; on the first one it repeats the choice just
    // made.
    SetDifficultyFromPlayerPrefs();
}

FTUEManager& Game::FtueManager() const {
    return *m_ftueManager;
}

RaceManager& Game::GetRaceManager() const {
    return *m_raceManager;
}

RaceEventManager& Game::GetRaceEventManager() const {
    return *m_raceEventManager;
}

CurrencyManager& Game::GetCurrencyManager() const {
    return *m_currencyManager;
}

TrackSurfaceMaterials& Game::GetTrackSurfaceMaterials() const {
    return *m_trackSurfaceMaterials;
}

TrackSimulation& Game::GetTrackSimulation() const {
    return *m_trackSimulation;
}

bool Game::IsEasyDifficulty() {
    return KelvoPlayerPrefs::GetBool(k_isEasyDifficultyModePrefsKey, true);
}

void Game::SetDifficulty(bool a_isEasy) {
    // The order matters: the next call reads the stored value back, and listeners should find the
    // new lists in place.
    KelvoPlayerPrefs::SetBool(k_isEasyDifficultyModePrefsKey, a_isEasy);
    SetDifficultyFromPlayerPrefs();
    OnGameDifficultySet();
}

void Game::SetDifficultyFromPlayerPrefs() {
    const bool isEasy = IsEasyDifficulty();
    // Events and AI data change together, so that they belong to the same difficulty.
    m_raceEventDataList = isEasy ? m_raceEventDataListEasy : m_raceEventDataListHard;
    m_aiData = isEasy ? m_aiDataEasy : m_aiDataHard;
}

void Game::SetPlayerCar(const GUID& a_carGuid) {
    // OnCreate parses this text again at the next start.
    KelvoPlayerPrefs::SetString(k_playerCarPrefsKey, a_carGuid.ToString());
    m_playerCar = m_carDataList->GetEntryByGuid(a_carGuid);
}

const CarData& Game::SelectedCar() const {
    if (!m_playerCar) throw NullReferenceError(typeid(m_playerCar));
    return *m_playerCar;
}

// Level 1 is the car without upgrades, also when nothing is stored. With a highest level of 5, a
// stored 9 counts as 5 and a stored 0 as 1. The highest level must be at least 1, as std::clamp
// requires.
int Game::GetUpgradeLevel(std::string_view a_carName, UpgradeType a_type) const {
    return std::clamp(KelvoPlayerPrefs::GetInt(UpgradeKey(a_carName, a_type), 1), 1,
                      m_upgradeDataList->GetHighestLevel(a_type));
}

int Game::GetUpgradeLevel(const CarData& a_car, UpgradeType a_type) const {
    return GetUpgradeLevel(a_car.Name(), a_type);
}

int Game::GetUpgradeLevel(const RaceCar& a_car, UpgradeType a_type) const {
    return GetUpgradeLevel(a_car.CarName(), a_type);
}

int Game::GetCurrentCarUpgradeLevel(UpgradeType a_type) const {
    return GetUpgradeLevel(SelectedCar(), a_type);
}

int Game::GetCurrentCarNumUpgrades() const {
    int count = 0;
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        // Levels start at 1, so levels 3, 1 and 2 make 2 + 0 + 1 = 3 upgrades.
        count += GetCurrentCarUpgradeLevel(type) - 1;
    }
    return count;
}

// Takes no payment and raises the clamped level. At a highest level of 5 it stores 6, which still
// reads as 5, so further calls do not make the number grow.
void Game::UpgradeCar(const CarData& a_car, UpgradeType a_type) {
    KelvoPlayerPrefs::SetInt(UpgradeKey(a_car.Name(), a_type), GetUpgradeLevel(a_car, a_type) + 1);
    OnCarUpgraded();
}

void Game::UpgradeCurrentCar(UpgradeType a_type) {
    UpgradeCar(SelectedCar(), a_type);
}

int Game::GetTotalStatDeltaAtCurrentLevel(const CarData& a_car, UpgradeType a_type) const {
    return m_upgradeDataList->GetTotalStatDeltaAtLevel(a_type, GetUpgradeLevel(a_car, a_type));
}

int Game::GetTotalStatDeltaAtCurrentLevel(const RaceCar& a_car, UpgradeType a_type) const {
    return m_upgradeDataList->GetTotalStatDeltaAtLevel(a_type, GetUpgradeLevel(a_car, a_type));
}

// Adds the total gain of the current level to the car's own stat: 50 with a total of 12 gives 62.
int Game::GetPlayerCarStatWithUpgrades(const CarData& a_car, UpgradeType a_type) const {
    return a_car.GetRaceCar().GetStatOfUpgradeType(a_type) + GetTotalStatDeltaAtCurrentLevel(a_car, a_type);
}

int Game::GetCurrentPlayerCarStatWithUpgrades(UpgradeType a_type) const {
    return GetPlayerCarStatWithUpgrades(SelectedCar(), a_type);
}
