/*
 * Plays a script of commands on the game in this process and turns the outcome into an exit code.
 * The command line becomes Arguments, Play builds the Player from them, and the script's lines
 * then go to RunCommand in turn. A failure travels up as CommandError until main prints it and
 * gives EXIT_FAILURE, while a GameQuit ends the script early with the game's own code. The
 * ErrorWatch has to outlive the Player, which keeps a reference to it.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "app/setup/Launch.h"
#include "devtools/DeveloperTools.h"
#include "playtest/Commands.h"
#include "playtest/Player.h"

namespace {

constexpr const char* k_usage =
    R"(usage: playtest [--data DIR] [--size WxH] [--no-render] [--scene NAME] [--dev] [--log] [--play-on-errors] SCRIPT

The script (- reads standard input) holds a command a line; "#" starts a comment. A NAME is a visible label, or the
object of that name; with a "*" in it, until takes it as a pattern. Pixels count from the window's lower left corner.
  wait SECONDS            lets game time pass
  until NAME              waits until that screen, popup or overlay has come in, or a label reads so
  tap NAME                presses and lets go on it
  drag NAME DX DY         presses on it, moves DX pixels rightwards and DY upwards over a quarter second, rests
                          there a quarter second and lets go
  wheel NAME NOTCHES      puts the mouse over it and turns the wheel, a notch a frame; positive turns it away
  type TEXT               sends the text a character a frame, as typing reaches the game; no key goes down, and
                          spaces at either end are dropped
  key NAME down|up        a key, by SDL's name for it
  drive careful|flat [SECONDS]
                          works the throttle until the player's car finishes, or for that long, leaving the pedal as
                          it is for the next drive
  monkey SEED SECONDS     plays at random
  background SECONDS      minimises the game for that long
  quality TIER            sets the device tier: Low, Medium, High or VeryHigh
  texts                   prints the open screens and every visible label
  shot FILE.png           saves the next frame)";

struct Arguments {
    HeadlessHost::Options host{.graphics = true};
    std::string scene = k_bootScene;
    bool developerTools = false;
    bool playOnErrors = false;
    std::string script;
};

IVec2 ParseSize(std::string_view a_text) {
    const auto cross = a_text.find('x');
    // Without an "x", cross is npos: the first substr then takes the whole text, and npos + 1
    // wraps to 0, so the second does too instead of throwing. The check below turns that away,
    // along with a part that is no number, which counts as 0.
    const IVec2 size(ParseNumber<int>(a_text.substr(0, cross)).value_or(0),
                     ParseNumber<int>(a_text.substr(cross + 1)).value_or(0));
    if (cross == std::string_view::npos || size.x <= 0 || size.y <= 0) throw CommandError(k_usage);
    return size;
}

Arguments ParseArguments(std::span<char*> a_words) {
    Arguments arguments;
    for (std::size_t i = 0; i < a_words.size(); ++i) {
        const std::string_view word = a_words[i];
        // An option that needs a value but stands last, such as a closing --size, matches no
        // branch and ends in the usage, as does a second script name. A lone "-" does not start
        // with "--", so it passes as the script.
        const bool hasValue = i + 1 < a_words.size();
        if (word == "--no-render")
            arguments.host.graphics = false;
        else if (word == "--dev")
            arguments.developerTools = true;
        else if (word == "--play-on-errors")
            arguments.playOnErrors = true;
        else if (word == "--log")
            Log::SetConsoleLevel(LogLevel::Info);
        else if (word == "--data" && hasValue)
            arguments.host.dataFolder = a_words[++i];
        else if (word == "--size" && hasValue)
            arguments.host.size = ParseSize(a_words[++i]);
        else if (word == "--scene" && hasValue)
            arguments.scene = a_words[++i];
        else if (!word.starts_with("--") && arguments.script.empty())
            arguments.script = word;
        else
            throw CommandError(k_usage);
    }
    if (arguments.script.empty()) throw CommandError(k_usage);
    return arguments;
}

/// Gives the game's exit code, or 0 when the script ends first.
int Play(const Arguments& a_arguments, const ErrorWatch& a_errors) {
    std::ifstream file;
    if (a_arguments.script != "-") file.open(a_arguments.script);
    std::istream& script = a_arguments.script == "-" ? std::cin : file;
    // Tested before the Player is made, so that a script that cannot be read fails without
    // starting the game.
    if (!script) throw CommandError("cannot read " + a_arguments.script);

    Player player(a_arguments.host, a_arguments.scene, a_errors);
    if (a_arguments.developerTools) StartDeveloperTools(Application::Current());
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        try {
            RunCommand(player, line);
        } catch (const GameQuit& quit) {
            // GameQuit is no std::exception, so main's handler would not catch it; it has to end
            // here.
            return quit.exitCode;
        } catch (const CommandError& error) {
            throw CommandError(Format("{0}:{1}: {2}: {3}", a_arguments.script, lineNumber, line, error.what()));
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int a_count, char** a_words) {
    try {
        const Arguments arguments = ParseArguments({a_words + 1, a_words + a_count});
        const ErrorWatch errors(arguments.playOnErrors);
        const int exitCode = Play(arguments, errors);
        // Looks once more after the Player is gone, so an error logged after the last frame's
        // check, such as during shutdown, still fails the run whatever the exit code was.
        if (errors.SawError()) throw CommandError("the game logged an error");
        return exitCode;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
