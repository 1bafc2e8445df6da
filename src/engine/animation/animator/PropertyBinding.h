#pragma once

#include "engine/animation/animator/AnimationClip.h"
#include "engine/core/Handle.h"

class Component;
class SceneObject;

/// An animated property of one particular object, read and written as four numbers.
class PropertyBinding {
public:
    static bool CanDrive(const FieldInfo& a_field);

    /// Only the given channels are ever written.
    PropertyBinding(SceneObject& a_root, const AnimatedProperty& a_property, glm::bvec4 a_channels);

    /// False when there is no such target, or no longer.
    explicit operator bool() const { return bool(m_component); }

    /// The value that the property had when it was bound.
    Vec4 Rest() const { return m_rest; }
    Vec4 Get() const;
    /// The component hears only of a value that differs.
    void Set(Vec4 a_value);

private:
    /// How values of one type are converted.
    struct Access;

    static const Access* AccessTo(const FieldInfo& a_field);

    Handle<Component> m_component;     ///< the transform, for the object's being active
    const Access* m_access = nullptr;  ///< null then
    void* m_value = nullptr;           ///< within the component
    bool m_isEnabledFlag = false;
    glm::bvec4 m_channels;
    Vec4 m_rest;
    Vec4 m_written;
};
