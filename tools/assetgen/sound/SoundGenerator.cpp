/*
 * Plans a job for each score and each engine in the sound recipes, which renders WAV files under
 * "sounds/" when it runs. The seed comes from the name alone, so a sound keeps its random details
 * until it is renamed. The recipe file's text goes into the plan with each job.
 */
#include <map>
#include <numeric>
#include <string>

#include "assetgen/pipeline/Generator.h"
#include "assetgen/sound/EngineModel.h"
#include "assetgen/sound/Score.h"
#include "engine/scene/Assets.h"

namespace {

/// One file of recipes/sounds. Its scores share its instruments.
struct SoundRecipes {
    static void Describe(Fields<SoundRecipes>& a_fields) {
        a_fields.FIELD(m_instruments).FIELD(m_scores).FIELD(m_engines);
    }

    Synth::Instruments m_instruments;
    std::map<std::string, Synth::Score> m_scores;
    std::map<std::string, Synth::EngineModel> m_engines;
};

int SeedOf(const std::string& a_name) {
    // Adds up the character codes: "ab" gives 97 + 98 = 195, and so does "ba".
    return std::accumulate(a_name.begin(), a_name.end(), 0);
}

std::string FileOf(const std::string& a_name) {
    return "sounds/" + a_name + ".wav";
}

Outputs RenderEngine(const std::string& a_name, const Synth::EngineModel& a_engine) {
    Outputs files;
    // One engine yields a file per loop, such as "sounds/Truck_Idle.wav" for an engine named
    // Truck.
    for (const auto& [ending, loop] : a_engine.RenderLoops(SeedOf(a_name))) {
        files[FileOf(a_name + ending)] = loop.ToWav();
    }
    return files;
}

void PlanSounds(Plan& a_plan) {
    for (const std::string& address : Assets::List("recipes/sounds", ".json")) {
        const std::string text = Assets::ReadFile(address + ".json");
        const auto recipes = Assets::Require<const SoundRecipes>(address);
        for (const auto& [name, score] : recipes->m_scores) {
            // Captures copies, so the job does not depend on the loop's references. The copied
            // recipes handle gives it the shared instruments.
            a_plan.Add("sounds/" + name, text, [=] {
                return Outputs{{FileOf(name), score.Render(recipes->m_instruments, SeedOf(name)).ToWav()}};
            });
        }
        for (const auto& [name, engine] : recipes->m_engines) {
            a_plan.Add("engines/" + name, text, [=] { return RenderEngine(name, engine); });
        }
    }
}

}  // namespace

REGISTER_GENERATOR(PlanSounds, "tools/assetgen/sound", "src/engine/audio/Pcm.cpp");
