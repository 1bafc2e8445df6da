/*
 * Demangles a type's name and rewrites it with dots between scopes, with std::string shortened to
 * "string".
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace {

void ReplaceAll(std::string& a_text, std::string_view a_old, std::string_view a_new) {
    for (auto at = a_text.find(a_old); at != std::string::npos; at = a_text.find(a_old, at + a_new.size())) {
        a_text.replace(at, a_old.size(), a_new);
    }
}

}  // namespace

std::string TypeName(const std::type_info& a_type) {
    return a_type == typeid(std::string) ? "string" : ReadableName(a_type.name());
}

std::string ReadableName(const char* a_mangled) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(a_mangled, nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled is used as it is.
    std::string name = readable ? readable.get() : a_mangled;
    // Has to come before the next step, which would turn the "::" in this text into a dot.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}
