#include "playtest/Commands.h"

#include <algorithm>

#include "playtest/Player.h"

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
    a_player.GetHost().Post(KeyInput{*key, down});
    a_player.Step();
}

void SaveFrame(Player& a_player, std::string_view a_file) {
    if (a_file.empty()) throw CommandError("usage: shot FILE.png");
    const Bitmap frame = a_player.StepAndLook();
    if (!a_player.GetHost().HasGraphics()) return;
    if (const auto written = Files::Write(std::filesystem::absolute(a_file), frame.ToPng()); !written)
        throw CommandError(written.error);
}

struct Command {
    std::string_view name;
    void (*run)(Player&, std::string_view a_arguments);
};

constexpr Command k_commands[] = {
    {"shot", SaveFrame},
    {"wait", Wait},
    {"key", PressOrReleaseKey},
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
