#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/nrbf/Graph.h"

/// The game's binary saves. A name is a constant that starts with "/" and lies in the data folder.
/// Every failure is logged, and none is passed on.
namespace SaveFile {

/// The library that the files give for the game's classes. Changing it makes older saves unreadable.
inline constexpr const char* k_library = "Featherfoot, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

void Write(std::string_view a_name, const Nrbf::Graph& a_graph);
/// Hands the root to a_decode if the file exists. A file that cannot be read, or for which that throws, is set aside.
void Read(std::string_view a_name, std::span<const Nrbf::Class* const> a_classes,
          const std::function<void(const Nrbf::Value&)>& a_decode);
void Remove(std::string_view a_name);

/// For a decoder: makes the file unreadable unless the condition holds.
inline void Require(bool a_condition, const char* a_otherwise) {
    if (!a_condition) throw DataError(a_otherwise);
}

}  // namespace SaveFile
