#pragma once

class Player;

/// Plays at random for that much game time, then puts the window back as it was. One seed always plays the same way.
void PlayLikeAMonkey(Player& a_player, int a_seed, double a_seconds);
