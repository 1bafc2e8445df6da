#pragma once

#include "race/sim/ThrottlePolicy.h"

class Player;

/// Works the throttle key until the player's car has finished. It lets go and stops early when a lesson interrupts the
/// race to ask for something else, so that the script can answer and drive on.
void DriveToTheFinish(Player& a_player, ThrottlePolicy a_foot);
