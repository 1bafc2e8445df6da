#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

/// An enumeration value kept with its name. At the first read the name wins, so stored data survives renumbering; a
/// name that no longer exists is logged and gives the zero value.
///
/// Authored data writes just the name, which is checked on loading. The full form lists both members.
template <class T>
class SerializableEnum {
public:
    SerializableEnum() = default;
    SerializableEnum(T a_value) { SetValue(a_value); }

    T Value() const {
        if (m_isFirstRequest && !m_EnumValueAsString.empty()) FollowName();
        return m_EnumValue;
    }
    void SetValue(T a_value) {
        m_EnumValue = a_value;
        m_EnumValueAsString = EnumName(a_value);
        m_isFirstRequest = false;
    }

    static SerializableEnum Read(const DataReader& a_reader) {
        if (!a_reader.Value().AsObject()) return a_reader.Read<T>();
        SerializableEnum wrapper;
        a_reader.Member("m_EnumValueAsString").ReadInto(wrapper.m_EnumValueAsString);
        wrapper.m_EnumValue = static_cast<T>(a_reader.Member("m_EnumValue").Read<int>());
        return wrapper;
    }

private:
    void FollowName() const {
        m_isFirstRequest = false;
        const auto named = ParseEnum<T>(m_EnumValueAsString);
        m_EnumValue = named.value_or(T{});
        if (named) return;
        Log::Error("Failed parsing <b>{0}</b> to <b>{1}</b>\nFalling back to <b>{2}</b>", m_EnumValueAsString,
                   EnumInfoOf<T>().Name(), m_EnumValue);
        m_EnumValueAsString = EnumName(m_EnumValue);
    }

    mutable std::string m_EnumValueAsString;
    mutable T m_EnumValue{};
    mutable bool m_isFirstRequest = true;
};

/// Also serves the classes that derive from SerializableEnum without adding to it.
template <class Wrapper>
    requires std::derived_from<Wrapper, SerializableEnum<decltype(std::declval<const Wrapper&>().Value())>>
struct Codec<Wrapper> {
    using T = decltype(std::declval<const Wrapper&>().Value());

    static void Read(const DataReader& a_reader, SerializableEnum<T>& a_wrapper) {
        a_wrapper = SerializableEnum<T>::Read(a_reader);
    }
    static Json Write(const SerializableEnum<T>& a_wrapper) { return EnumName(a_wrapper.Value()); }
};
