/*
 * Keeps one host and application for the whole process, built on first use, and plants inputs as
 * files for them.
 */
#include "fuzz/FuzzGame.h"

#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"

namespace {

struct Game {
    // Declared first because the application is built on it and must be destroyed before it.
    HeadlessHost host{HeadlessHost::Options{}};
    Application application{host};
};

Game& TheGame() {
    static Game game;
    return game;
}

}  // namespace

const Path& FuzzGame::Start() {
    return TheGame().host.DataFolder();
}

void FuzzGame::Place(const Path& a_path, std::string_view a_bytes) {
    static_cast<void>(Start());
    std::filesystem::remove(Path(a_path.string() + ".bad"));
    if (!Files::Write(a_path, a_bytes)) std::abort();
}
