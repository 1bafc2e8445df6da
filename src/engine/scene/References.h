#pragma once

#include "engine/core/data/Codec.h"

class SceneObject;

/// The object that a reference in data names, found from the object being read:
///
///     "."           that object
///     ".."          its parent
///     "Label"       the only object of that name below it; failing that, at or below its parent, and so on upwards
///     "Play/Label"  "Play" as above, then the only "Label" below that
SceneObject& ResolveObject(const DataReader& a_reader, std::string_view a_path);

/// The first of the named object and its components that passes the test.
Trackable& ResolveReference(const DataReader& a_reader, const std::type_info& a_type, bool (*a_fits)(Trackable&));

/// A handle to an object, or to its component of the field's type; null for none.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const DataReader& a_reader, Handle<T>& a_handle) {
        const auto fits = [](Trackable& a_candidate) { return dynamic_cast<T*>(&a_candidate) != nullptr; };
        a_handle = a_reader.Value().IsNull() ? nullptr : dynamic_cast<T*>(&ResolveReference(a_reader, typeid(T), fits));
    }
    static void Remap(Handle<T>& a_handle, const Remapping& a_remapping) {
        const auto copy = a_remapping.find(a_handle.Life().Target());
        if (copy != a_remapping.end()) a_handle = dynamic_cast<T*>(copy->second);
    }
};
