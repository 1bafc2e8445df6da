#pragma once

#include <string>
#include <string_view>

class Component;

/// Names a member of a component in the running scenes.
struct AttributePath {
    /// "O.C.M" gives all three; "A.M" is "A.A.M", and "P" is "P.P.P". Further pieces are ignored.
    static AttributePath Split(std::string_view a_path);

    /// Null when a name is missing or no active object has that component.
    Component* FindComponent() const;

    std::string object;
    std::string component;
    std::string member;
};
