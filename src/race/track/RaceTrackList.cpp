/*
 * Lookups scan the list in order, so a repeated id yields its first entry, and the reference
 * lookup goes through the setup lookup to keep the two in step.
 */
#include "race/track/RaceTrackList.h"

#include <algorithm>

void RaceTrackList::RaceTrackSetup::Describe(Fields<RaceTrackSetup>& a_fields) {
    a_fields.FIELD(m_trackID).FIELD(m_raceTrackRef);
}

void RaceTrackList::Describe(Fields<RaceTrackList>& a_fields) {
    a_fields.FIELD(m_raceTracks);
}

// Gives null for an unknown id. The pointer leads into m_raceTracks, so it must not outlive a
// change to that list.
const RaceTrackList::RaceTrackSetup* RaceTrackList::GetTrackSetup(std::string_view a_trackID) const {
    const auto setup = std::ranges::find(m_raceTracks, a_trackID, &RaceTrackSetup::m_trackID);
    return setup == m_raceTracks.end() ? nullptr : &*setup;
}

std::optional<TrackReference> RaceTrackList::GetTrackReference(std::string_view a_trackID) const {
    const RaceTrackSetup* setup = GetTrackSetup(a_trackID);
    return setup ? std::optional(setup->RaceTrackRef()) : std::nullopt;
}

std::vector<std::string> RaceTrackList::GetAllTrackIds() const {
    std::vector<std::string> ids;
    for (const RaceTrackSetup& setup : m_raceTracks) ids.push_back(setup.TrackID());
    return ids;
}
