#pragma once

#include <stdexcept>
#include <string>

#include "foundation/serializable/SerializableEnum.h"
#include "foundation/serializable/SerializableType.h"

/// A value of any enumeration, kept by its name and its type's.
template <>
class SerializableEnum<EnumValue> {
public:
    SerializableEnum() = default;
    SerializableEnum(EnumValue a_value) { SetEnum(a_value); }

    static void Describe(Fields<SerializableEnum>& a_fields) { a_fields.FIELD(m_enumStringName).FIELD(m_enumType); }

    /// Throws std::logic_error when the type is unset or either name is unknown.
    EnumValue Enum() const {
        const auto type = Type();
        if (const auto* enumeration = type ? std::get_if<const EnumInfo*>(&*type) : nullptr) {
            if (const auto named = (*enumeration)->ValueOf(m_enumStringName)) return {**enumeration, *named};
            if (const auto number = ParseNumber<int>(m_enumStringName)) return {**enumeration, *number};
        }
        throw std::invalid_argument(Format("\"{0}\" is not a value of the stored enumeration", m_enumStringName));
    }
    void SetEnum(EnumValue a_value) {
        m_enumType.SetType(&a_value.Type());
        m_enumStringName = a_value.ToString();
    }
    explicit operator EnumValue() const { return Enum(); }

    std::optional<TypeReference> Type() const { return m_enumType.Type(); }
    bool HasValue() const { return !m_enumStringName.empty(); }

private:
    std::string m_enumStringName;
    SerializableType m_enumType;
};
