#pragma once

#include "race/track/RaceTrackList.h"

class Text;

/// What the screens round a single race share.
namespace Practice {

/// Sets up a race against the track's best lap, or alone when none is stored. It ends on the practice results.
void StartRace(const TrackReference& a_track);

/// Whether a split against the personal best makes a new one; it is infinite when there was none.
bool IsNewPersonalBest(float a_split);
/// Signed seconds: red for time lost, blue for time gained.
void ShowSplit(Text& a_label, float a_split);

}  // namespace Practice
