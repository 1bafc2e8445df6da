#include "playtest/Commands.h"

#include <algorithm>
#include <iostream>

#include <fnmatch.h>

#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "presentation/rendering/DeviceQuality.h"

namespace {

void Wait(Player& a_player, std::string_view a_arguments) {
    const auto seconds = ParseNumber<double>(a_arguments);
    if (!seconds || !(*seconds >= 0.0)) throw CommandError("usage: wait SECONDS");
    a_player.Wait(*seconds);
}

void PressOrReleaseKey(Player& a_player, std::string_view a_arguments) {
    const bool down = a_arguments.ends_with(" down");
    if (!down && !a_arguments.ends_with(" up")) throw CommandError("usage: key NAME down|up");
    const std::string name(TrimSpaces(a_arguments.substr(0, a_arguments.rfind(' '))));
    const auto key = KeyFromSdlName(name);
    if (!key) throw CommandError("no key is named " + name);
    a_player.Send(KeyInput{*key, down});
}

void SaveFrame(Player& a_player, std::string_view a_file) {
    if (a_file.empty()) throw CommandError("usage: shot FILE.png");
    const Bitmap frame = a_player.StepAndLook();
    if (!a_player.GetHost().HasGraphics()) return;
    if (const auto written = Files::Write(std::filesystem::absolute(a_file), frame.ToPng()); !written)
        throw CommandError(written.error);
}

/// A name with a "*" in it is a pattern, for labels that hold a time or a count: "FINISHED!*Champion".
bool NameMatches(const std::string& a_name, const std::string& a_text) {
    return a_name.find('*') == std::string::npos ? a_name == a_text : fnmatch(a_name.c_str(), a_text.c_str(), 0) == 0;
}

void WaitForName(Player& a_player, std::string_view a_name) {
    if (a_name.empty()) throw CommandError("usage: until NAME");
    const std::string name(a_name);
    const auto matches = [&](const std::string& a_text) { return NameMatches(name, a_text); };
    const auto isThere = [&] {
        return std::ranges::any_of(a_player.GetSight().OpenScreens(), matches) ||
               std::ranges::any_of(Sight::Labels(), matches);
    };
    a_player.WaitUntil(isThere, a_name);
}

void Tap(Player& a_player, std::string_view a_name) {
    // As long as a person takes to reach for it, which outlasts the lockout that follows a press.
    constexpr double k_reachSeconds = 0.35;
    constexpr double k_pressSeconds = 0.05;
    if (a_name.empty()) throw CommandError("usage: tap NAME");
    a_player.Wait(k_reachSeconds);
    const auto point = Sight::Find(a_name);
    if (!point) throw CommandError("no visible label or object has that name");
    a_player.Touch(*point, k_pressSeconds);
}

void PrintTexts(Player& a_player, std::string_view a_arguments) {
    if (!a_arguments.empty()) throw CommandError("usage: texts");
    std::cout << "open:";
    for (const std::string& name : a_player.GetSight().OpenScreens()) std::cout << ' ' << name;
    for (const std::string& label : Sight::Labels()) std::cout << "\n  " << label;
    std::cout << std::endl;
}

void LooseTheMonkey(Player& a_player, std::string_view a_arguments) {
    const std::string_view first = a_arguments.substr(0, a_arguments.find(' '));
    const auto seed = ParseNumber<int>(first);
    const auto seconds = ParseNumber<double>(TrimSpaces(a_arguments.substr(first.size())));
    if (!seed || !seconds || !(*seconds >= 0.0)) throw CommandError("usage: monkey SEED SECONDS");
    PlayLikeAMonkey(a_player, *seed, *seconds);
}

/// Sends the game to the background for a while, as a player who switches to another app.
void Background(Player& a_player, std::string_view a_arguments) {
    const auto seconds = ParseNumber<double>(a_arguments);
    if (!seconds || !(*seconds >= 0.0)) throw CommandError("usage: background SECONDS");
    a_player.Send(PauseChange{true});
    a_player.Wait(*seconds);
    a_player.Send(PauseChange{false});
}

void Drive(Player& a_player, std::string_view a_style) {
    if (a_style != "careful" && a_style != "flat") throw CommandError("usage: drive careful|flat");
    DriveToTheFinish(a_player, a_style == "careful" ? ThrottlePolicy::Careful() : ThrottlePolicy::FlatOut());
}

void SetQuality(Player&, std::string_view a_tier) {
    const auto tier = ParseEnum<DeviceQuality::Quality>(a_tier);
    if (!tier) throw CommandError("usage: quality Low|Medium|High|VeryHigh");
    DeviceQuality::SetQuality(*tier);
}

struct Command {
    std::string_view name;
    void (*run)(Player&, std::string_view a_arguments);
};

constexpr Command k_commands[] = {
    {"shot", SaveFrame},        {"wait", Wait},
    {"until", WaitForName},     {"tap", Tap},
    {"texts", PrintTexts},      {"monkey", LooseTheMonkey},
    {"key", PressOrReleaseKey}, {"drive", Drive},
    {"background", Background}, {"quality", SetQuality},
};

}  // namespace

void RunCommand(Player& a_player, std::string_view a_line) {
    a_line = TrimSpaces(a_line);
    if (a_line.empty() || a_line.starts_with('#')) return;
    const std::string_view name = a_line.substr(0, a_line.find(' '));
    const auto* command = std::ranges::find(k_commands, name, &Command::name);
    if (command == std::end(k_commands)) throw CommandError("no such command");
    command->run(a_player, TrimSpaces(a_line.substr(name.size())));
}
