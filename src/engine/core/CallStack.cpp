/*
 * Lists the callers' names by taking the return addresses from backtrace and looking each one up
 * with dladdr.
 */
#include "engine/core/CallStack.h"

#include <array>
#include <cstdint>

#include <dlfcn.h>
#include <execinfo.h>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace {

std::string FunctionAt(const void* a_address) {
    Dl_info symbol{};
    if (dladdr(a_address, &symbol) == 0) return "?";
    if (!symbol.dli_sname) {
        const auto offset =
            reinterpret_cast<std::uintptr_t>(a_address) - reinterpret_cast<std::uintptr_t>(symbol.dli_fbase);
        return Format("{0}+0x{1:X}", Path(symbol.dli_fname).filename().string(), offset);
    }
    const std::string signature = ReadableName(symbol.dli_sname);
    // Cuts off the parameters or a bracketed suffix; with neither, find_first_of gives npos and
    // the whole name stays.
    return signature.substr(0, signature.find_first_of("[("));
}

}  // namespace

std::vector<std::string> CallStack() {
    std::array<void*, 128> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::vector<std::string> functions;
    // Frame 0 is CallStack itself. Callers beyond the 128 frames are left out.
    for (int i = 1; i < depth; ++i) functions.push_back(FunctionAt(frames[i]));
    return functions;
}
