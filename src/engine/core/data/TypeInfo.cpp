#include "engine/core/data/TypeInfo.h"

#include <algorithm>

#include "engine/core/TypeName.h"

namespace {

/// Searches from the back, so that a class's own member hides an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& a_members, std::string_view a_name) {
    const auto member = std::ranges::find(a_members.rbegin(), a_members.rend(), a_name, &Info::name);
    return member != a_members.rend() ? &*member : nullptr;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& a_type)
    : m_name(TypeName(a_type)), m_type(&a_type), m_bases{{&a_type, std::identity{}}} {}

bool TypeInfo::IsA(const std::type_info& a_type) const {
    return std::ranges::any_of(m_bases, [&](const Base& a_base) { return *a_base.type == a_type; });
}

const FieldInfo* TypeInfo::FindField(std::string_view a_name) const {
    return FindNamed(m_fields, a_name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view a_name) const {
    return FindNamed(m_methods, a_name);
}

void TypeInfo::Read(const DataReader& a_reader, void* a_object) const {
    for (const DataReader& member : a_reader.Members()) {
        if (const FieldInfo* field = FindField(member.Key())) {
            field->valueType->read(member, field->locate(a_object));
        } else if (!member.GetOptions().ignoreUnknownMembers) {
            member.Fail(m_name + " has no such member");
        }
    }
    try {
        for (const auto& step : m_afterRead) step(a_object);
    } catch (const DataError& error) {
        a_reader.Fail(error.what());
    }
}

Json TypeInfo::Write(const void* a_object) const {
    Json::Object members;
    for (const FieldInfo& field : m_fields) {
        members.push_back({std::string(field.name), field.valueType->write(field.locate(const_cast<void*>(a_object)))});
    }
    return members;
}

void TypeInfo::Copy(const void* a_from, void* a_to, const Remapping& a_remapping) const {
    for (const FieldInfo& field : m_fields) {
        field.valueType->copy(field.locate(const_cast<void*>(a_from)), field.locate(a_to), a_remapping);
    }
    RunAfterRead(a_to);
}

void TypeInfo::RunAfterRead(void* a_object) const {
    for (const auto& step : m_afterRead) step(a_object);
}

void TypeInfo::Inherit(const TypeInfo& a_base, void* (*a_upcast)(void*)) {
    const auto onBase = [a_upcast](auto a_function) {
        return [a_upcast, a_function](void* a_object, auto... a_rest) {
            return a_function(a_upcast(a_object), a_rest...);
        };
    };
    for (const Base& base : a_base.m_bases) m_bases.push_back({base.type, onBase(base.upcast)});
    for (const FieldInfo& field : a_base.m_fields) AddField(field.name, *field.valueType, onBase(field.locate));
    for (const MethodInfo& method : a_base.m_methods) {
        m_methods.push_back({method.name, method.parameterCount, onBase(method.invoke), method.readArgument});
    }
    for (const auto& step : a_base.m_afterRead) m_afterRead.emplace_back(onBase(step));
}

void TypeInfo::AddField(std::string_view a_name, const ValueType& a_type, std::function<void*(void*)> a_locate) {
    m_fields.push_back({a_name, &a_type, std::move(a_locate)});
}

void* TypeInfo::CreateAs(const std::type_info& a_base) const {
    const auto base = std::ranges::find_if(m_bases, [&](const Base& a_known) { return *a_known.type == a_base; });
    return m_create && base != m_bases.end() ? base->upcast(m_create()) : nullptr;
}
