#pragma once

#include <optional>

#include "race/sim/ThrottlePolicy.h"

class Player;

/// Works the throttle key until the player's car has finished. It lets go and stops early when a lesson interrupts the
/// race to ask for something else, so that the script can answer and drive on.
void DriveToTheFinish(Player& a_player, ThrottlePolicy a_foot);

/// The same for that many seconds of game time at most, after which the key is left as it is, so that a script can
/// look at the race on the way and then drive on.
void DriveFor(Player& a_player, ThrottlePolicy a_foot, std::optional<double> a_seconds);
