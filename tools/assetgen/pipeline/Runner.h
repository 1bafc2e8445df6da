#pragma once

#include <string>
#include <vector>

#include "assetgen/pipeline/Job.h"
#include "engine/core/Files.h"

struct RunOptions {
    Path output;
    Path cache;  ///< optional; several builds may use it at once
};

struct RunReport {
    int made = 0;
    int fetched = 0;  ///< from the cache
    std::vector<std::string> errors;
};

/// Brings the output folder up to date, on all cores, and removes the files that no job makes any more.
/// What was made from what is kept beside the folder, in OUTPUT.json.
RunReport RunJobs(const std::vector<Job>& a_jobs, const RunOptions& a_options);
