/*
 * Binds calls named in data to a target and a method while the data is read, so that a wrong name
 * fails there and not when the event fires. Invoke then needs no lookup, and Remap points a copied
 * call at the copied objects.
 */
#include "engine/scene/Listeners.h"

#include "engine/scene/SceneObject.h"

namespace {

/// Reaches the object through its transform.
const MethodInfo& SetActiveMethod() {
    static const MethodInfo s_method{
        "SetActive", 1,
        [](void* a_transform, std::span<const Boxed> a_arguments) {
            // The pointer is what Invoke passes, the target's Self(), and Read makes the transform
            // the target for this method.
            static_cast<Transform*>(a_transform)->Object().SetActive(a_arguments[0].Get<bool>());
            return Boxed();
        },
        [](const DataReader& a_reader) { return Boxed(a_reader.Bool()); }};
    return s_method;
}

Component& FindTarget(const DataReader& a_reader, SceneObject& a_from, std::string_view a_typeName) {
    for (SceneObject* object = &a_from; object; object = object->Parent()) {
        if (Component* component = object->GetComponent(a_typeName)) return *component;
    }
    a_reader.Fail(Format("no {0} at or above \"{1}\"", a_typeName, a_from.Name()));
}

}  // namespace

NamedCall NamedCall::Read(const DataReader& a_reader, std::size_t a_eventArgumentCount) {
    std::string_view name;
    std::string_view on = ".";
    std::optional<DataReader> argument;
    if (a_reader.Value().AsString()) {
        name = a_reader.String();
    } else {
        for (const DataReader& member : a_reader.Members()) {
            if (member.Key() == "call")
                name = member.String();
            else if (member.Key() == "on")
                on = member.String();
            else if (member.Key() == "argument")
                argument = member;
            else
                member.Fail("a call has only \"call\", \"on\" and \"argument\"");
        }
    }

    NamedCall call;
    SceneObject& object = ResolveObject(a_reader, on);
    // Split at the last dot: "HomeScreen.OnRacePressed" gives the type "HomeScreen" and the method
    // "OnRacePressed". A name without a dot can only be SetActive.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        call.m_target = FindTarget(a_reader, object, name.substr(0, dot));
        call.m_method = call.m_target->Type().FindMethod(name.substr(dot + 1));
    } else if (name == SetActiveMethod().name) {
        call.m_target = object.GetTransform();
        call.m_method = &SetActiveMethod();
    }
    // Catches both a method that the component's type does not have and an undotted name other
    // than SetActive.
    if (!call.m_method) a_reader.Fail(Format("no field list has the method \"{0}\"", name));

    if (argument) {
        if (!call.m_method->readArgument) argument->Fail(Format("{0} takes no argument from data", name));
        call.m_argument.emplace(call.m_method->readArgument(*argument));
    } else if (call.m_method->parameterCount > a_eventArgumentCount) {
        // Without a fixed argument the event has to supply enough: SetActive takes one, so an
        // event with none is refused here. An event may supply more than the method takes.
        a_reader.Fail(Format("{0} needs an argument", name));
    }
    return call;
}

void NamedCall::Invoke(std::span<const Boxed> a_eventArguments) const {
    // A fixed argument replaces all of the event's arguments, as a span of one.
    if (m_target) m_method->invoke(m_target->Self(), m_argument ? std::span(&*m_argument, 1) : a_eventArguments);
}

void NamedCall::Remap(const Remapping& a_remapping) {
    RemapValue(m_target, a_remapping);
    if (!m_argument) return;
    // A fixed argument may itself refer to something that was copied. It must follow to the copy,
    // or the copied call would act on the original; an argument that is not in the map stays as it
    // is.
    if (const auto copy = a_remapping.find(m_argument->Target<Trackable>()); copy != a_remapping.end()) {
        m_argument.emplace(copy->second);
    }
}
