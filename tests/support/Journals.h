#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/data/Json.h"
#include "support/ReadBack.h"

/// The lines that a stand-in has noted, oldest first.
inline std::vector<Json> ReadJournal(const Path& a_file) {
    std::vector<Json> lines;
    std::istringstream text(ReadBack(a_file).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(Json::Parse(line));
    return lines;
}
