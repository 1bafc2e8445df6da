#include "foundation/serializable/SerializableType.h"

#include <map>

namespace {

std::map<std::string, const EnumInfo*>& RegisteredEnums() {
    static std::map<std::string, const EnumInfo*> s_enums;
    return s_enums;
}

std::optional<TypeReference> Resolve(const std::string& a_name) {
    if (const TypeInfo* type = TypeRegistry::Find(a_name)) return type;
    if (const auto entry = RegisteredEnums().find(a_name); entry != RegisteredEnums().end()) return entry->second;
    return std::nullopt;
}

}  // namespace

void SerializableType::Describe(Fields<SerializableType>& a_fields) {
    a_fields.FIELD(m_typeName).AfterRead([](SerializableType& a_read) { a_read.m_type.reset(); });
}

bool SerializableType::RegisterEnum(const EnumInfo& a_type) {
    return RegisteredEnums().emplace(a_type.Name(), &a_type).second;
}

std::optional<TypeReference> SerializableType::Type() const {
    if (!IsSet()) throw TypeUnsetException("Cannot get the type of a SerializableType if the type is unset.");
    if (!m_type) m_type = Resolve(m_typeName);
    return m_type;
}

void SerializableType::SetType(TypeReference a_type) {
    m_type = a_type;
    m_typeName = std::visit([](const auto* a_info) { return a_info->Name(); }, a_type);
}
