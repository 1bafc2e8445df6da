#pragma once

#include <string>
#include <string_view>

#include "engine/render/geometry/Model.h"

/// Reads a binary glTF file's triangles, nodes and skins. Throws DataError, which starts with a_source.
Model ReadGltf(std::string a_bytes, std::string_view a_source);
