#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// A type's name as data files and log lines write it: "RaceManager.RaceState".
std::string TypeName(const std::type_info& a_type);
/// The same form of any name that the compiler has encoded.
std::string ReadableName(const char* a_mangled);

template <class T>
const std::string& TypeName() {
    static const std::string s_name = TypeName(typeid(T));
    return s_name;
}
