#pragma once

#include <functional>

#include "playtest/Player.h"
#include "presentation/rendering/DeviceQuality.h"
#include "race/session/RaceManager.h"

/// The real game on playtest's hands, past the terms to the home screen on a tier (High unless told), racing practice
/// laps on one track after another as a player would. On a tier other than the one that the device picked, it waits
/// there until the kinds of draw of that tier's races are ready, as the boot of a device on it would have made them.
class RaceSession {
public:
    static constexpr IVec2 k_size{1280, 720};

    explicit RaceSession(const HeadlessHost::Options& a_options,
                         DeviceQuality::Quality a_tier = DeviceQuality::Quality::High);

    Player& GetPlayer() { return m_player; }
    static RaceManager& Race();

    /// Asks for the track as the practice picker does, from the home screen or a race's results. Gives the seconds
    /// until the track stood in the scene.
    double Load(const TrackReference& a_track);
    /// How the player drives: lifting for the corners, or never, spinning out in the sharp ones and sliding into what
    /// stands beside them.
    enum class Foot { Careful, Flat };

    /// From the track's intro, through the race, to the results screen. The race begins in the frame that dismisses
    /// the intro; a_begin runs before that frame (after each of the intro's, drawn to the end), and the watch after
    /// each of the race's frames. A fresh player's first spin-out brings the lesson that rewinds it, which the player
    /// takes before driving on.
    void Drive(Foot a_foot, const std::function<void()>& a_begin, std::function<void()> a_watch);

private:
    /// One frame, drawn and waited for, as a player would see it.
    void DrawAFrame();

    ErrorWatch m_errors;
    Player m_player;
};

/// Seconds since some fixed moment, by the steady clock.
double SteadySeconds();
/// Seconds of processor time that the calling thread has taken, which waiting for a core on a busy machine does not
/// stretch.
double ThreadSeconds();
/// The same for all of the process's threads, the renderer's among them.
double ProcessSeconds();
/// The software renderer draws when it must: reading a pixel waits for the whole frame.
void WaitForTheFrame();
