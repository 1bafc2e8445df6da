#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/data/TypeInfo.h"

// Annotations that tell an editing tool how to show a field. They do nothing while the game runs.

struct PropertyAttribute {};

/// Shown, but not editable.
struct ReadOnlyAttribute : PropertyAttribute {};

struct UsableArrayAttribute : PropertyAttribute {};

/// The field is an event of the enumeration that another member names.
struct EventReactionAttribute : PropertyAttribute {
    explicit EventReactionAttribute(std::string a_typeMember = {}) : typeMember(std::move(a_typeMember)) {}

    std::string typeMember;
};

/// The integer holds flags of an enumeration.
class MaskEnumAttribute : public PropertyAttribute {
public:
    NESTED_ENUM(DisplayFormat, ShowAsDropDown, ShowAsBoolList);

    explicit MaskEnumAttribute(const EnumInfo& a_type, DisplayFormat a_displayType = DisplayFormat::ShowAsDropDown)
        : m_format(a_displayType), m_type(&a_type) {}

    const EnumInfo& EnumType() const { return *m_type; }
    DisplayFormat Format() const { return m_format; }

private:
    DisplayFormat m_format;
    const EnumInfo* m_type;
};

/// Shown only while another member, as text, has one of the values.
struct VisibleDependingOnAttribute : PropertyAttribute {
    VisibleDependingOnAttribute(std::string a_member, std::vector<std::string> a_values)
        : member(std::move(a_member)), values(std::move(a_values)) {}
    explicit VisibleDependingOnAttribute(std::string a_member, const char* a_value = "true")
        : member(std::move(a_member)), values{a_value} {}

    std::string member;
    std::vector<std::string> values;
};

NAMED_ENUM(LimitToTypeListOptions, SpecifiedOnly, SpecifiedAndDerived);

/// The field may name only these types. A registered type that derives from several of them is listed for each.
class LimitToTypeList : public PropertyAttribute {
public:
    LimitToTypeList(LimitToTypeListOptions a_options, const std::vector<const TypeInfo*>& a_validTypes);

    const std::vector<const TypeInfo*>& ValidTypes() const { return m_typeList; }

private:
    std::vector<const TypeInfo*> m_typeList;
};

/// The field may name only registered types that carry an annotation, their own or a base's.
class LimitToAttribute : public PropertyAttribute {
public:
    explicit LimitToAttribute(std::type_index a_attribute);

    static bool Annotate(const std::type_info& a_type, std::type_index a_attribute);

    const std::vector<const TypeInfo*>& ValidTypes() const { return m_typeList; }

private:
    std::vector<const TypeInfo*> m_typeList;
};

/// Stands beside REGISTER_TYPE.
#define ANNOTATE_TYPE(Type, Attribute)                                \
    [[maybe_unused]] static const bool g_annotated##Type##Attribute = \
        LimitToAttribute::Annotate(typeid(Type), typeid(Attribute))
