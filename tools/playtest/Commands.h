#pragma once

#include <string_view>

class Player;

/// Carries out one line of a script. Blank lines and those that start with "#" do nothing. Throws CommandError.
void RunCommand(Player& a_player, std::string_view a_line);
