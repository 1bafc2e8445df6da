#include "playtest/Commands.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fnmatch.h>

#include "engine/canvas/text/Utf8.h"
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

/// Takes the last word off the text: the number after a name that may hold spaces.
std::string_view TakeLastWord(std::string_view& a_text) {
    const std::size_t space = a_text.rfind(' ');
    const std::string_view word = space == std::string_view::npos ? a_text : a_text.substr(space + 1);
    a_text = TrimSpaces(a_text.substr(0, a_text.size() - word.size()));
    return word;
}

/// Where the thing of that name is, after as long as a person takes to reach for it, which outlasts the lockout that
/// follows a press.
Vec2 Reach(Player& a_player, std::string_view a_name) {
    constexpr double k_reachSeconds = 0.35;
    a_player.Wait(k_reachSeconds);
    const auto point = Sight::Find(a_name);
    if (!point) throw CommandError("no visible label or object has that name");
    return *point;
}

void Tap(Player& a_player, std::string_view a_name) {
    constexpr double k_pressSeconds = 0.05;
    if (a_name.empty()) throw CommandError("usage: tap NAME");
    a_player.Touch(Reach(a_player, a_name), k_pressSeconds);
}

/// A deliberate drag, which rests before letting go so that a list stays where it was put instead of coasting on.
void Drag(Player& a_player, std::string_view a_arguments) {
    constexpr int k_moveFrames = 15;
    constexpr double k_restSeconds = 0.25;
    const auto upwards = ParseNumber<float>(TakeLastWord(a_arguments));
    const auto rightwards = ParseNumber<float>(TakeLastWord(a_arguments));
    if (!rightwards || !upwards || a_arguments.empty()) throw CommandError("usage: drag NAME DX DY");
    const Vec2 from = Reach(a_player, a_arguments);
    a_player.Drag(from, from + Vec2(*rightwards, *upwards), k_moveFrames, k_restSeconds);
}

/// The mouse goes over the thing, and the wheel turns a notch a frame.
void TurnWheel(Player& a_player, std::string_view a_arguments) {
    const auto notches = ParseNumber<int>(TakeLastWord(a_arguments));
    if (!notches || *notches == 0 || a_arguments.empty()) throw CommandError("usage: wheel NAME NOTCHES");
    a_player.Send(PointerInput{PointerInput::Action::Move, Reach(a_player, a_arguments)});
    for (int notch = 0; notch < std::abs(*notches); ++notch) {
        a_player.Send(WheelInput{{0.0f, *notches > 0 ? 1.0f : -1.0f}});
    }
}

/// A character a frame, as a window passes on typing. No key goes down with them, so a field that is being edited takes
/// them all, and "key Return" ends the entry.
void Type(Player& a_player, std::string_view a_text) {
    if (a_text.empty()) throw CommandError("usage: type TEXT");
    for (std::size_t at = 0; at < a_text.size();) {
        const std::size_t next = Utf8::Next(a_text, at);
        a_player.Send(TextInput{std::string(a_text.substr(at, next - at))});
        at = next;
    }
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

/// To the finish, or for the seconds given, after which the script can look and drive on.
void Drive(Player& a_player, std::string_view a_arguments) {
    const std::string_view style = a_arguments.substr(0, a_arguments.find(' '));
    const std::string_view rest = TrimSpaces(a_arguments.substr(style.size()));
    const auto seconds = rest.empty() ? std::optional<double>() : ParseNumber<double>(rest);
    if ((style != "careful" && style != "flat") || (!rest.empty() && !(seconds && *seconds >= 0.0)))
        throw CommandError("usage: drive careful|flat [SECONDS]");
    DriveFor(a_player, style == "careful" ? ThrottlePolicy::Careful() : ThrottlePolicy::FlatOut(), seconds);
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
    {"shot", SaveFrame},
    {"wait", Wait},
    {"until", WaitForName},
    {"tap", Tap},
    {"texts", PrintTexts},
    {"monkey", LooseTheMonkey},
    {"key", PressOrReleaseKey},
    {"drive", Drive},
    {"background", Background},
    {"quality", SetQuality},
    {"drag", Drag},
    {"wheel", TurnWheel},
    {"type", Type},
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
