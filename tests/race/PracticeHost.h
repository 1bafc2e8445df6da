/*
 * Answers a race's questions about the game around it from plain fields, which a test sets
 * beforehand or reads afterwards. There is no table of cars: a car's name is packed into its GUID,
 * unpacked again, and looked up as an asset of that name, so a test adds a car by writing its
 * file.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "race/host/RaceHost.h"
#include "race/road/TrackSurfaceMaterials.h"
#include "race/sim/AIData.h"
#include "race/sim/BaseCarConfigData.h"

/// A game with no screens, whose catalogue is the shipped cars. An upgrade is worth one point a level.
class PracticeHost final : public RaceHost {
public:
    std::string car = "Pipit";
    std::optional<EventProgress> event;
    float boostFactor = 1.0f;
    int stageStarts = 0;
    int introductions = 0;
    Asset<Template> materials = Assets::Require<Template>("race/TrackSurfaceMaterials");

    Asset<const BaseCarConfigData> CarConfigData() const override {
        return Assets::Require<const BaseCarConfigData>("catalogues/CarConfig");
    }
    Asset<const AIData> GetAIData() const override { return Assets::Require<const AIData>("catalogues/AIEasy"); }
    const TrackSurfaceMaterials& GetTrackSurfaceMaterials() const override {
        return *materials->Root().GetComponent<TrackSurfaceMaterials>();
    }
    // The named car must have a file, since value() throws on an empty optional.
    CarRecord PlayerCar() const override { return FindCar(GetCarGuidByName(car)).value(); }
    std::optional<CarRecord> FindCar(const GUID& a_guid) const override {
        // The name ends at the first zero byte, or fills the whole array when none is zero.
        const auto& bytes = a_guid.ToByteArray();
        const std::string name(bytes.begin(), std::ranges::find(bytes, 0));
        if (!Assets::FindFile("cars/" + name + ".json")) return std::nullopt;
        return CarRecord{name, a_guid, Assets::Require<Template>("cars/" + name)};
    }
    GUID GetCarGuidByName(std::string_view a_name) const override {
        std::array<std::uint8_t, 16> bytes{};
        // "Pipit" gives five letters and eleven zeros. A name is cut at 16 bytes, so two names
        // alike up to there would share one GUID.
        std::ranges::copy(a_name.substr(0, bytes.size()), bytes.begin());
        return GUID(bytes);
    }
    // Level 1 adds nothing, level 3 adds 2.
    int GetTotalStatDeltaAtLevel(UpgradeType, int a_level) const override { return a_level - 1; }
    int GetTotalStatDeltaAtCurrentLevel(const RaceCar&, UpgradeType) const override { return 0; }
    int RaceDifficulty() const override { return 1; }
    float GetBoostFactor(BoostType) const override { return boostFactor; }
    std::optional<EventProgress> GetEventProgress() const override { return event; }
    // Needs an event to be set: value() throws without one.
    void SaveRewindPips(int a_remaining) override { event.value().rewindPipsRemaining = a_remaining; }
    void CountStageStart() override { ++stageStarts; }
    void OpenStageIntroPopup(RaceTrack&) override { ++introductions; }
    void OpenRaceScreen() override {}
};
