/*
 * Plans the asset jobs of a project folder, runs them into an output folder and reports through
 * its exit code: 0 for success, 1 for failed jobs or an exception, 2 for a wrong argument count.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "assetgen/pipeline/Generator.h"
#include "assetgen/pipeline/Runner.h"

int main(int a_count, char** a_arguments) {
    if (a_count != 3) {
        std::cerr << "usage: assetgen PROJECT_DIR OUTPUT_DIR\n"
                     "FEATHERFOOT_ASSET_CACHE may name a folder in which several builds share their results.\n";
        return 2;
    }
    try {
        RunOptions options{.output = a_arguments[2]};
        // getenv returns null for an unset variable, and options.cache then keeps its default.
        if (const char* cache = std::getenv("FEATHERFOOT_ASSET_CACHE")) options.cache = cache;
        const RunReport report = RunJobs(Generators::PlanAll(a_arguments[1]), options);
        for (const std::string& error : report.errors) std::cerr << "assetgen: " << error << '\n';
        if (report.made > 0) std::cout << "assetgen: made " << report.made << '\n';
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "assetgen: " << error.what() << '\n';
        return 1;
    }
}
