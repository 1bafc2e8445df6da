/*
 * Holds the id-to-template pairs in one list that is read as data or replaced whole, and finds
 * entries by id.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/Fields.h"

/// The address of a track's template: "tracks/CloverRun".
using TrackReference = std::string;

/// The catalogue that maps track ids to track templates.
class RaceTrackList {
public:
    struct RaceTrackSetup {
        static void Describe(Fields<RaceTrackSetup>& a_fields);

        const std::string& TrackID() const { return m_trackID; }
        const TrackReference& RaceTrackRef() const { return m_raceTrackRef; }

        std::string m_trackID;
        TrackReference m_raceTrackRef;
    };

    static void Describe(Fields<RaceTrackList>& a_fields);

    const std::vector<RaceTrackSetup>& RaceTrackSetups() const { return m_raceTracks; }
    // Replaces every entry, so pointers obtained from GetTrackSetup dangle afterwards.
    void SetRaceTrackSetups(std::vector<RaceTrackSetup> a_setups) { m_raceTracks = std::move(a_setups); }
    const RaceTrackSetup* GetTrackSetup(std::string_view a_trackID) const;
    // Returns a copy, which stays valid when the list is replaced, and an empty optional for an
    // unknown id.
    std::optional<TrackReference> GetTrackReference(std::string_view a_trackID) const;
    std::vector<std::string> GetAllTrackIds() const;

private:
    std::vector<RaceTrackSetup> m_raceTracks;
};
