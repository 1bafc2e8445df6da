#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/pipeline/Job.h"
#include "engine/core/Files.h"

/// What a generator lists its jobs in. Planning runs in every build, on the main thread, so it only reads recipes.
/// The jobs run later, side by side, and only when their inputs or their generator's code have changed.
///
///     static void PlanSounds(Plan& a_plan) {
///         for (const std::string& address : Assets::List("recipes/sounds", ".json")) {
///             const std::string recipe = Assets::ReadFile(address + ".json");
///             a_plan.Add(address, recipe, [=] { return Outputs{{"sounds/Skid.wav", Synthesise(recipe)}}; });
///         }
///     }
///     REGISTER_GENERATOR(PlanSounds, "tools/assetgen/sound");
class Plan {
public:
    Plan(ContentHash a_code, std::vector<Job>& a_jobs) : m_code(a_code), m_jobs(a_jobs) {}

    /// a_inputs is all the data that a_make depends on. a_make reports bad data by throwing.
    void Add(std::string a_name, std::string_view a_inputs, std::function<Outputs()> a_make);

private:
    ContentHash m_code;
    std::vector<Job>& m_jobs;
};

namespace Generators {

/// a_code lists the files and folders, from the project's root, whose code shapes the generator's outputs.
bool Add(void (*a_plan)(Plan&), std::vector<std::string> a_code);
std::vector<Job> PlanAll(const Path& a_project);

}  // namespace Generators

/// Stands once in the generator's .cpp file, at namespace scope.
#define REGISTER_GENERATOR(Function, ...) \
    [[maybe_unused]] static const bool g_registered##Function = Generators::Add(&Function, {__VA_ARGS__})
