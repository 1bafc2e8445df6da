/*
 * Ties an animated property to a live object and converts its value to and from four floats. The
 * constructor finds the object, the component and the field, then picks the Access entry for the
 * field's type, whose two functions do the reading and writing. A binding with a component but no
 * Access stands for the object's active flag instead. Get and Set both branch on that, and Set
 * builds on Get to keep the channels that it does not drive.
 */
#include "engine/animation/animator/PropertyBinding.h"

#include <algorithm>

#include "engine/core/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

template <class T>
Vec4 ToChannels(const T& a_value) {
    if constexpr (std::is_arithmetic_v<T>) return Vec4(static_cast<float>(a_value));
    if constexpr (std::same_as<T, Vec2>) return {a_value, 0.0f, 0.0f};
    if constexpr (std::same_as<T, Vec3>) return {a_value, 0.0f};
    if constexpr (std::same_as<T, Color>) return {a_value.r, a_value.g, a_value.b, a_value.a};
    // Angles are taken as differences from 0, so that 350 degrees becomes -10 and a fade to rest
    // takes the short way.
    if constexpr (std::same_as<T, Quat>) {
        const Vec3 angles = ToEuler(a_value);
        return {DeltaAngle(0.0f, angles.x), DeltaAngle(0.0f, angles.y), DeltaAngle(0.0f, angles.z), 0.0f};
    }
}

template <class T>
T FromChannels(Vec4 a_channels) {
    // A bool faded from 0 to 1 flips halfway: 0.4 is still false, 0.5 is true.
    if constexpr (std::same_as<T, bool>) return a_channels.x >= 0.5f;
    if constexpr (std::same_as<T, int>) return RoundToInt(a_channels.x);
    if constexpr (std::same_as<T, float>) return a_channels.x;
    if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) return T(a_channels);
    if constexpr (std::same_as<T, Color>) return {a_channels.r, a_channels.g, a_channels.b, a_channels.a};
    if constexpr (std::same_as<T, Quat>) return FromEuler(Vec3(a_channels));
}

// An empty name means the root itself. FindChild gets the first try; failing that, the tree is
// searched by bare name, and of several namesakes the first visited wins.
SceneObject* FindTarget(SceneObject& a_root, const std::string& a_name) {
    SceneObject* found = a_name.empty() ? &a_root : a_root.FindChild(a_name);
    if (found) return found;
    a_root.VisitTree(true, [&](SceneObject& a_object) {
        if (!found && a_object.Name() == a_name) found = &a_object;
    });
    return found;
}

}  // namespace

struct PropertyBinding::Access {
    const std::type_info* type;
    Vec4 (*read)(const void*);
    bool (*change)(void*, Vec4);  ///< false when the value was that already

    template <class T>
    static constexpr Access Of() {
        return {&typeid(T), [](const void* a_value) { return ToChannels(*static_cast<const T*>(a_value)); },
                [](void* a_value, Vec4 a_channels) {
                    const T value = FromChannels<T>(a_channels);
                    // The exchange hands back the old value, so the write and the test for a
                    // difference are one step.
                    return std::exchange(*static_cast<T*>(a_value), value) != value;
                }};
    }
};

const PropertyBinding::Access* PropertyBinding::AccessTo(const FieldInfo& a_field) {
    static constexpr Access k_all[] = {Access::Of<float>(), Access::Of<int>(),   Access::Of<bool>(), Access::Of<Vec2>(),
                                       Access::Of<Vec3>(),  Access::Of<Color>(), Access::Of<Quat>()};
    // Types are matched exactly, so a field of a type not listed, such as an enum, gets null and
    // cannot be driven.
    const auto* access =
        std::ranges::find_if(k_all, [&](const Access& a_known) { return *a_known.type == a_field.Type(); });
    return access != std::end(k_all) ? access : nullptr;
}

bool PropertyBinding::CanDrive(const FieldInfo& a_field) {
    return AccessTo(a_field) != nullptr;
}

PropertyBinding::PropertyBinding(SceneObject& a_root, const AnimatedProperty& a_property, glm::bvec4 a_channels)
    : m_channels(a_channels) {
    const SceneObject* object = FindTarget(a_root, a_property.target);
    if (!object) return;
    // Without a component the transform stands in, as a handle through which the object is reached
    // later.
    m_component = a_property.component ? object->GetComponent(a_property.component->Name()) : &object->GetTransform();
    if (!m_component) return;

    if (a_property.field) {
        // The component may be of a derived class, whose own list knows where the field lies.
        const FieldInfo& field = *m_component->Type().FindField(a_property.field->name);
        m_access = AccessTo(field);
        m_value = field.locate(m_component->Self());
        m_isEnabledFlag = field.name == "m_enabled";
    }
    // The written value starts at rest too, because Get returns it for a rotation even before the
    // first Set.
    m_rest = m_written = m_access ? m_access->read(m_value) : ToChannels(object->IsActiveSelf());
}

Vec4 PropertyBinding::Get() const {
    if (!m_component) return m_rest;
    if (!m_access) return ToChannels(m_component->Object().IsActiveSelf());
    // Angles read back from a rotation would lose its whole turns.
    return *m_access->type == typeid(Quat) ? m_written : m_access->read(m_value);
}

void PropertyBinding::Set(Vec4 a_value) {
    if (!m_component) return;
    // With only x driven, a current (1, 2, 3, 0) and a given (9, 9, 9, 9) make (9, 2, 3, 0). For a
    // rotation the undriven angles come from the last write, not from the transform.
    m_written = glm::mix(Get(), a_value, m_channels);
    if (!m_access) return m_component->Object().SetActive(FromChannels<bool>(m_written));
    if (m_isEnabledFlag) return m_component->SetEnabled(FromChannels<bool>(m_written));
    if (m_access->change(m_value, m_written)) m_component->OnFieldsChanged();
}
