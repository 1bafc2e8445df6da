#pragma once

#include <memory>
#include <string>

#include "engine/core/data/DataReader.h"

class SceneObject;

/// Builds an object, outside any scene, from data. Every member is optional. Throws DataError.
///
///     {
///       "name": "Play", "active": true, "layer": "UI",
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///       "template": "ui/Button",                   start from a copy of this template
///       "Image": {"m_color": "#FF8800"},           a capitalised key adds a component, or changes the template's
///       "BoxCollider": [{...}, {...}],             several of one class
///       "overrides": {"Label": {"Text": {...}}},   changes to the template's inner objects, in this same form
///       "children": [...]
///     }
///
/// References between objects are described in References.h.
std::unique_ptr<SceneObject> ReadObject(const DataReader& a_reader, std::string a_defaultName);

/// The objects of {"objects": [...]} as the children of one root.
std::unique_ptr<SceneObject> ReadScene(const DataReader& a_reader, std::string a_name);
