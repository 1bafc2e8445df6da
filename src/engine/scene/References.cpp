/*
 * Turns a path in data into a live object or component. ResolveObject splits the path at slashes
 * and walks from the object being read: the first name is searched for outwards through the
 * parents, later ones only downwards. ResolveReference then takes the object itself or the first
 * of its components that fits.
 */
#include "engine/scene/References.h"

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace {

/// A direct child wins over deeper objects of the same name.
SceneObject* FindOnlyBelow(const DataReader& a_reader, SceneObject& a_top, std::string_view a_name) {
    std::vector<SceneObject*> matches;
    for (const auto& child : a_top.Children()) {
        if (child->Name() == a_name) matches.push_back(child.get());
    }
    if (matches.empty()) {
        a_top.VisitTree(true, [&](SceneObject& a_object) {
            if (&a_object != &a_top && a_object.Name() == a_name) matches.push_back(&a_object);
        });
    }
    // Two direct children of one name are ambiguous too, but deeper duplicates go unnoticed once a
    // direct child has matched.
    if (matches.size() > 1)
        a_reader.Fail(Format("several objects below \"{0}\" are named \"{1}\"", a_top.Name(), a_name));
    return matches.empty() ? nullptr : matches.front();
}

SceneObject* FindNearest(const DataReader& a_reader, SceneObject& a_from, std::string_view a_name) {
    for (SceneObject* scope = &a_from; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindOnlyBelow(a_reader, *scope, a_name)) return found;
        // Tested after everything below it, so a descendant wins over a scope of the same name.
        if (scope->Name() == a_name) return scope;
    }
    return nullptr;
}

}  // namespace

SceneObject& ResolveObject(const DataReader& a_reader, std::string_view a_path) {
    auto* object = dynamic_cast<SceneObject*>(a_reader.GetOptions().owner);
    if (!object) a_reader.Fail("only a component can refer to an object");
    for (std::size_t start = 0; start <= a_path.size();) {
        // For "Play/Label" the passes take "Play" at 0 and "Label" at 5, then start becomes 11,
        // past the size of 10.
        const std::string_view name = a_path.substr(start, a_path.find('/', start) - start);
        if (name == "..") {
            object = object->Parent();
        } else if (name != ".") {
            // Only the first part climbs, so "./Label" stays below the object being read.
            object = start == 0 ? FindNearest(a_reader, *object, name) : FindOnlyBelow(a_reader, *object, name);
        }
        if (!object) a_reader.Fail(Format("no object \"{0}\"", a_path));
        start += name.size() + 1;
    }
    return *object;
}

Trackable& ResolveReference(const DataReader& a_reader, const std::type_info& a_type, bool (*a_fits)(Trackable&)) {
    SceneObject& object = ResolveObject(a_reader, a_reader.String());
    if (a_fits(object)) return object;
    for (const auto& component : object.Components()) {
        if (a_fits(*component)) return *component;
    }
    a_reader.Fail(Format("\"{0}\" has no {1}", object.Name(), TypeName(a_type)));
}
