#pragma once

#include <string>
#include <vector>

/// The functions that led to this call, innermost first, as "Class.Method". One without an exported name is given as
/// "file+offset", for addr2line.
std::vector<std::string> CallStack();
