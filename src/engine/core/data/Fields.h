#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/data/TypeInfo.h"

template <class T>
class Fields;

/// Has a field list, its own or an inherited one.
template <class T>
concept Described = requires { &T::Describe; };

template <Described T>
const TypeInfo& TypeOf() {
    static const TypeInfo s_type = Fields<T>::Build();
    return s_type;
}

template <class V>
inline constexpr ValueType k_valueType{
    .type = &typeid(V),
    .read = [](const DataReader& a_reader, void* a_value) { a_reader.ReadInto(*static_cast<V*>(a_value)); },
    .write = [](const void* a_value) { return ToJson(*static_cast<const V*>(a_value)); },
    .copy =
        [](const void* a_from, void* a_to, const Remapping& a_remapping) {
            RemapValue(*static_cast<V*>(a_to) = *static_cast<const V*>(a_from), a_remapping);
        },
    .box = [](const void* a_value) { return Boxed(*static_cast<const V*>(a_value)); },
    .unbox = [](const Boxed& a_box, void* a_value) { *static_cast<V*>(a_value) = a_box.Get<V>(); }};

/// The one list of a class's authored members. It drives loading, copying and look-up by name.
///
///     void CameraFollow::Describe(Fields<CameraFollow>& a_fields) {
///         a_fields.Base<Component>().FIELD(m_objectToFollow).FIELD(m_trackingSpeed).METHOD(SnapToTarget);
///     }
///
/// A class that adds nothing to its base's list needs no Describe.
template <class T>
class Fields {
public:
    using Class = T;

    /// Takes over the base's list.
    template <class B>
    Fields& Base() {
        m_type.Inherit(TypeOf<B>(), [](void* a_object) -> void* { return static_cast<B*>(static_cast<T*>(a_object)); });
        return *this;
    }

    /// The name must be a literal. FIELD spells it from the member.
    template <class V, class Owner>
    Fields& Field(std::string_view a_name, V Owner::* a_member) {
        m_type.AddField(a_name, k_valueType<V>, Locator<V>{a_member});
        return *this;
    }

    /// Lets data (see Listeners) and tools call a method by name. METHOD spells the name.
    template <class R, class Owner, class... Args>
    Fields& Method(std::string_view a_name, R (Owner::*a_method)(Args...)) {
        return AddMethod<std::decay_t<Args>...>(a_name, a_method, std::index_sequence_for<Args...>{});
    }
    template <class R, class Owner, class... Args>
    Fields& Method(std::string_view a_name, R (Owner::*a_method)(Args...) const) {
        return AddMethod<std::decay_t<Args>...>(a_name, a_method, std::index_sequence_for<Args...>{});
    }

    /// Runs after the fields have been read or copied, to check them (throw DataError with the reason) or to work out
    /// what follows from them. It runs for templates too, so it must not touch the scene.
    template <class Step>
    Fields& AfterRead(Step a_step) {
        m_type.m_afterRead.emplace_back([a_step](void* a_object) { std::invoke(a_step, *static_cast<T*>(a_object)); });
        return *this;
    }

    static TypeInfo Build() {
        Fields fields;
        if constexpr (std::has_virtual_destructor_v<T> && std::is_default_constructible_v<T>) {
            fields.m_type.m_create = []() -> void* { return std::make_unique<T>().release(); };
        }
        fields.Apply(&T::Describe);
        return std::move(fields.m_type);
    }

private:
    template <class V>
    struct Locator {
        V T::* member;

        void* operator()(void* a_object) const { return &(static_cast<T*>(a_object)->*member); }
    };

    Fields() = default;

    template <class Describer>
    void Apply(void (*a_describe)(Fields<Describer>&)) {
        if constexpr (std::same_as<Describer, T>) {
            a_describe(*this);
        } else {
            Base<Describer>();
        }
    }

    template <class... Args, class Function, std::size_t... Index>
    Fields& AddMethod(std::string_view a_name, Function a_method, std::index_sequence<Index...>) {
        const auto invoke = [a_method](void* a_object, [[maybe_unused]] std::span<const Boxed> a_arguments) -> Boxed {
            const auto call = [&] {
                return (static_cast<T*>(a_object)->*a_method)(a_arguments[Index].template Get<Args>()...);
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return {};
            } else {
                return call();
            }
        };
        m_type.m_methods.push_back({a_name, sizeof...(Args), invoke, ArgumentReader<Args...>()});
        return *this;
    }

    template <class... Args>
    static auto ArgumentReader() -> Boxed (*)(const DataReader&) {
        if constexpr (sizeof...(Args) == 1 && (requires { sizeof(Codec<Args>); } && ...)) {
            return [](const DataReader& a_reader) { return Boxed(a_reader.Read<Args>()...); };
        } else {
            return nullptr;
        }
    }

    TypeInfo m_type{typeid(T)};
};

/// For use in Describe, whose parameter is named a_fields.
#define FIELD(member) Field(#member, &std::remove_reference_t<decltype(a_fields)>::Class::member)
#define METHOD(method) Method(#method, &std::remove_reference_t<decltype(a_fields)>::Class::method)

template <Described T>
struct Codec<T> {
    static void Read(const DataReader& a_reader, T& a_value) { TypeOf<T>().Read(a_reader, &a_value); }
    static Json Write(const T& a_value) { return TypeOf<T>().Write(&a_value); }
    static void Remap(T& a_value, const Remapping& a_remapping) { TypeOf<T>().Copy(&a_value, &a_value, a_remapping); }
};

/// The closed set of classes that data may name.
namespace TypeRegistry {

bool Add(const std::type_info& a_type, const TypeInfo& (*a_describe)());
const TypeInfo* Find(std::string_view a_name);
/// Sorted by name.
std::vector<const TypeInfo*> All();

}  // namespace TypeRegistry

/// Stands once in the class's .cpp file, at namespace scope.
#define REGISTER_TYPE(Type) \
    [[maybe_unused]] static const bool g_registered##Type = TypeRegistry::Add(typeid(Type), &TypeOf<Type>)
