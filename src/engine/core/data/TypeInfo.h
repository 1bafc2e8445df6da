#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/data/Boxed.h"
#include "engine/core/data/Codec.h"

/// What can be done with a value of one type through an untyped pointer; one table serves every field of that type.
struct ValueType {
    const std::type_info* type;
    void (*read)(const DataReader&, void*);
    Json (*write)(const void*);
    void (*copy)(const void* a_from, void* a_to, const Remapping&);
    Boxed (*box)(const void*);
    void (*unbox)(const Boxed&, void*);
};

/// One member of a field list. Every `a_object` in this file points at an object of exactly the described class.
struct FieldInfo {
    std::string_view name;
    const ValueType* valueType;
    std::function<void*(void* a_object)> locate;

    const std::type_info& Type() const { return *valueType->type; }
    Boxed Get(void* a_object) const { return valueType->box(locate(a_object)); }
    /// Throws BadCastError for a value of another type.
    void Set(void* a_object, const Boxed& a_value) const { valueType->unbox(a_value, locate(a_object)); }
};

struct MethodInfo {
    std::string_view name;
    std::size_t parameterCount;
    /// Takes at least parameterCount arguments. Throws BadCastError for one of the wrong type.
    std::function<Boxed(void* a_object, std::span<const Boxed>)> invoke;
    /// Reads the argument of a one-parameter method from data; null when it has no written form.
    Boxed (*readArgument)(const DataReader&);
};

/// A class as its field list describes it. See Fields.
class TypeInfo {
public:
    const std::string& Name() const { return m_name; }
    const std::type_info& Type() const { return *m_type; }
    /// True for the class itself and for each base that its field list names.
    bool IsA(const std::type_info& a_type) const;

    /// Inherited members come first.
    std::span<const FieldInfo> AllFields() const { return m_fields; }
    const FieldInfo* FindField(std::string_view a_name) const;
    const MethodInfo* FindMethod(std::string_view a_name) const;

    bool CanCreate() const { return m_create != nullptr; }
    /// A new object, or null when the class is abstract or Base is neither it nor one of its named bases.
    template <class Base>
    std::unique_ptr<Base> Create() const {
        static_assert(std::has_virtual_destructor_v<Base>);
        return std::unique_ptr<Base>(static_cast<Base*>(CreateAs(typeid(Base))));
    }

    /// Sets the members that the data names, then runs the class's checks. Throws DataError.
    void Read(const DataReader& a_reader, void* a_object) const;
    Json Write(const void* a_object) const;
    void Copy(const void* a_from, void* a_to, const Remapping& a_remapping) const;
    /// Runs the class's checks alone, for an object whose surroundings have changed since it was read or copied.
    void RunAfterRead(void* a_object) const;

private:
    template <class T>
    friend class Fields;

    using Upcast = std::function<void*(void*)>;
    struct Base {
        const std::type_info* type;
        Upcast upcast;
    };

    explicit TypeInfo(const std::type_info& a_type);
    void Inherit(const TypeInfo& a_base, void* (*a_upcast)(void*));
    void AddField(std::string_view a_name, const ValueType& a_type, std::function<void*(void*)> a_locate);
    void* CreateAs(const std::type_info& a_base) const;

    std::string m_name;
    const std::type_info* m_type;
    void* (*m_create)() = nullptr;
    std::vector<Base> m_bases;  ///< the class itself first
    std::vector<FieldInfo> m_fields;
    std::vector<MethodInfo> m_methods;
    std::vector<std::function<void(void*)>> m_afterRead;
};
