/*
 * Brings the output folder in line with a list of jobs, doing as little work as it can. RunJobs
 * compares the jobs with the last manifest, RunAll shares them out among threads, and Run keeps a
 * job's files, unpacks them from the cache or makes them. A failing job becomes an error in the
 * report while the others go on. The manifest is written by the calling thread alone, before and
 * after the parallel part.
 */
#include "assetgen/pipeline/Runner.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/data/Codec.h"

namespace {

/// A manifest, or all that one recipe made.
constexpr std::uintmax_t k_maxBuildFileBytes = std::uintmax_t{4} << 30;

/// The files of each finished job, by its key.
using Manifest = std::map<std::string, std::vector<std::string>>;

struct Outcome {
    enum class Source { Kept, Fetched, Made };

    Source source = Source::Kept;
    std::vector<std::string> files;
    std::string error;
};

// Inside Run the exception becomes that job's error; from RunJobs it reaches the caller.
void Require(const Files::Result& a_result) {
    if (!a_result) throw std::runtime_error(a_result.error);
}

// A missing or malformed manifest counts as empty, so no job is taken as already done.
Manifest ReadManifest(const Path& a_path) {
    try {
        return FromJson<Manifest>(Json::Parse(Files::Read(a_path, k_maxBuildFileBytes).value_or("{}")),
                                  a_path.string());
    } catch (const DataError&) {
        return {};
    }
}

std::string Pack(const Outputs& a_outputs) {
    std::string pack = std::to_string(a_outputs.size());
    // One file "a" holding "xyz" becomes "1 3 a", a newline and "xyz". With the size in front, the
    // bytes may contain anything, but a name must not contain a newline.
    for (const auto& [name, bytes] : a_outputs) pack += ' ' + std::to_string(bytes.size()) + ' ' + name + '\n' + bytes;
    return pack;
}

/// Nothing for a pack that is cut short, as one is while another build writes it.
std::optional<Outputs> Unpack(const std::string& a_pack) {
    std::istringstream stream(a_pack);
    Outputs outputs;
    std::size_t count = 0;
    // Empty text, which stands for a cache miss, already fails here and ends as nothing.
    stream >> count;
    for (std::size_t i = 0; i < count && stream; ++i) {
        std::size_t size = 0;
        std::string name;
        // The ignored character is the space between size and name. The size is checked before
        // memory is set aside for it.
        if (!(stream >> size).ignore() || size > a_pack.size() || !std::getline(stream, name)) return std::nullopt;
        std::string& bytes = outputs[name] = std::string(size, '\0');
        stream.read(bytes.data(), static_cast<std::streamsize>(size));
    }
    return stream ? std::optional(std::move(outputs)) : std::nullopt;
}

Outcome Run(const Job& a_job, const Manifest& a_before, const RunOptions& a_options) {
    const auto present = [&](const std::string& a_name) { return Files::Exists(a_options.output / a_name); };
    const auto known = a_before.find(a_job.key);
    // Only the presence of the files is checked, not their contents; a file changed by hand stays
    // until its job's key changes.
    if (known != a_before.end() && std::ranges::all_of(known->second, present)) return {.files = known->second};

    const bool useCache = !a_options.cache.empty();
    const Path cached = a_options.cache / a_job.key;
    auto outputs = useCache ? Unpack(Files::Read(cached, k_maxBuildFileBytes).value_or("")) : std::nullopt;
    Outcome outcome{.source = outputs ? Outcome::Source::Fetched : Outcome::Source::Made};
    if (!outputs) {
        outputs = a_job.make();
        // The cache only saves time, so failing to add to it is no error.
        if (useCache) static_cast<void>(Files::Write(cached, Pack(*outputs)));
    }
    for (const auto& [name, bytes] : *outputs) {
        // The check comes before the write, so a name that leads out of the folder fails the job
        // without touching that path.
        const auto path = Files::JoinInside(a_options.output, name);
        if (!path) throw std::runtime_error(name + " lies outside the output folder");
        Require(Files::Write(*path, bytes));
        outcome.files.push_back(name);
    }
    return outcome;
}

std::vector<Outcome> RunAll(const std::vector<Job>& a_jobs, const Manifest& a_before, const RunOptions& a_options) {
    // Sized in advance, so threads can fill separate elements without a lock, and results keep the
    // order of the jobs.
    std::vector<Outcome> outcomes(a_jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < a_jobs.size(); i = next++) {
            try {
                outcomes[i] = Run(a_jobs[i], a_before, a_options);
            } catch (const std::exception& error) {
                // An exception leaving a helper thread would end the program. The outcome's source
                // stays Kept, so a failed job counts as neither made nor fetched.
                outcomes[i].error = a_jobs[i].name + ": " + error.what();
            }
        }
    };
    std::vector<std::jthread> helpers;
    // Counting starts at 1 because the calling thread works too. If the number of cores is unknown
    // and reported as 0, it does everything alone.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) helpers.emplace_back(work);
    work();
    // Destroying the threads joins them, which must happen before the outcomes are handed back.
    helpers.clear();
    return outcomes;
}

}  // namespace

RunReport RunJobs(const std::vector<Job>& a_jobs, const RunOptions& a_options) {
    const Path manifestPath = a_options.output.string() + ".json";
    const Manifest before = ReadManifest(manifestPath);

    // Should this run be stopped half way, files it has replaced must not pass for the outputs of their old jobs.
    Manifest after;
    for (const Job& job : a_jobs) {
        if (before.contains(job.key)) after[job.key] = before.at(job.key);
    }
    // Suppose an edited recipe changes a key and the run stops after overwriting the file. Had the
    // old key stayed, undoing the edit would make the new contents pass as current.
    if (after != before) Require(Files::Write(manifestPath, ToJson(after).Dump()));

    const std::vector<Outcome> outcomes = RunAll(a_jobs, before, a_options);
    RunReport report;
    std::set<std::string> wanted;
    for (std::size_t i = 0; i < a_jobs.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        if (outcome.error.empty()) {
            after[a_jobs[i].key] = outcome.files;
        } else {
            // Without its entry, a failed job is tried again next time.
            after.erase(a_jobs[i].key);
            report.errors.push_back(outcome.error);
        }
        report.made += outcome.source == Outcome::Source::Made;
        report.fetched += outcome.source == Outcome::Source::Fetched;
        for (const std::string& file : outcome.files) {
            if (!wanted.insert(file).second) report.errors.push_back(file + " is made by two jobs");
        }
    }
    // Removal waits for all the outcomes, since a file listed under an old key may now belong to
    // another job.
    for (const auto& [key, files] : before) {
        for (const std::string& file : files) {
            if (!wanted.contains(file)) Require(Files::Remove(a_options.output / file));
        }
    }
    // Written last, so that a newly finished job is recorded only once its files are in place.
    if (after != before) Require(Files::Write(manifestPath, ToJson(after).Dump()));
    return report;
}
