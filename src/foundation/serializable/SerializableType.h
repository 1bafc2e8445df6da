#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/data/Fields.h"

/// A class or an enumeration.
using TypeReference = std::variant<const TypeInfo*, const EnumInfo*>;

/// A type kept by its name. Loading finds those that REGISTER_TYPE or REGISTER_ENUM has listed.
class SerializableType {
public:
    class TypeUnsetException : public std::logic_error {
    public:
        explicit TypeUnsetException(const std::string& a_message = {}) : std::logic_error(a_message) {}
    };

    SerializableType() = default;
    SerializableType(TypeReference a_type) { SetType(a_type); }

    static void Describe(Fields<SerializableType>& a_fields);
    static bool RegisterEnum(const EnumInfo& a_type);

    /// Nothing for a name that no type has. Throws TypeUnsetException.
    std::optional<TypeReference> Type() const;
    void SetType(TypeReference a_type);
    bool IsSet() const { return !m_typeName.empty(); }

private:
    std::string m_typeName;
    mutable std::optional<TypeReference> m_type;
};

/// Stands once in a .cpp file, at namespace scope.
#define REGISTER_ENUM(Enum) \
    [[maybe_unused]] static const bool g_registered##Enum = SerializableType::RegisterEnum(EnumInfoOf<Enum>())
