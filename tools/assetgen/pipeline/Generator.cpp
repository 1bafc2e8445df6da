/*
 * Collects generators, registered during static initialisation, and turns them into one list of
 * jobs. PlanAll hashes the code of each generator once; Plan::Add extends a copy of that hash with
 * the job's name and inputs, so a change to any of them gives a new key.
 */
#include "assetgen/pipeline/Generator.h"

#include <set>
#include <stdexcept>
#include <utility>

namespace {

/// A recipe or a generator's code.
constexpr std::uintmax_t k_maxSourceBytes = 64 << 20;

struct Generator {
    void (*plan)(Plan&);
    std::vector<std::string> code;
};

std::vector<Generator>& Registered() {
    // A static inside the function exists by the first registration, whatever order the files are
    // initialised in.
    static std::vector<Generator> s_generators;
    return s_generators;
}

std::set<Path> FilesAt(const Path& a_path) {
    if (!std::filesystem::is_directory(a_path)) return {a_path};
    // Directory iteration has no fixed order; the sorted set keeps the hash the same from run to
    // run.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_path)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

ContentHash HashCode(const Path& a_project, const Generator& a_generator) {
    ContentHash hash;
    for (const std::string& name : a_generator.code) {
        for (const Path& file : FilesAt(a_project / name)) {
            const auto bytes = Files::Read(file, k_maxSourceBytes);
            if (!bytes) throw std::runtime_error("cannot read " + file.string());
            hash.Add(*bytes);
        }
    }
    return hash;
}

}  // namespace

void Plan::Add(std::string a_name, std::string_view a_inputs, std::function<Outputs()> a_make) {
    // The key must be computed first, because the next line moves the name away.
    std::string key = ContentHash(m_code).Add(a_name).Add(a_inputs).ToString();
    m_jobs.push_back({std::move(a_name), std::move(key), std::move(a_make)});
}

bool Generators::Add(void (*a_plan)(Plan&), std::vector<std::string> a_code) {
    Registered().push_back({a_plan, std::move(a_code)});
    return true;
}

std::vector<Job> Generators::PlanAll(const Path& a_project) {
    std::vector<Job> jobs;
    for (const Generator& generator : Registered()) {
        Plan plan(HashCode(a_project, generator), jobs);
        generator.plan(plan);
    }
    return jobs;
}
