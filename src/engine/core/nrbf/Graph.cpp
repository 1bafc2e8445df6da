/*
 * Builds and checks the plain data that the reader and the writer exchange. Types are made by
 * Named and ArrayOf; strings, objects and arrays go into a Graph, whose Add methods hand back a
 * Value pointing at the stored element. Code that uses a graph goes the other way, through
 * AsObject, AsArray and the member lookup, which check the shape first. Errors in the calling code
 * throw logic_error, while unexpected data throws DataError.
 */
#include "engine/core/nrbf/Graph.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace Nrbf {
namespace {

// Stands in for an empty library in QualifiedName; elsewhere the library stays empty.
constexpr std::string_view k_systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string PrimitiveName(Primitive a_primitive) {
    switch (a_primitive) {
        case Primitive::Boolean: return "System.Boolean";
        case Primitive::Byte: return "System.Byte";
        case Primitive::Double: return "System.Double";
        case Primitive::Int32: return "System.Int32";
        case Primitive::Single: return "System.Single";
        case Primitive::DateTime: return "System.DateTime";
    }
    throw std::logic_error("Nrbf: not a primitive");
}

std::string PlainName(const Type& a_type) {
    if (a_type.kind == Type::Kind::Primitive) return PrimitiveName(a_type.primitive);
    return a_type.kind == Type::Kind::String ? "System.String" : a_type.name;
}

/// Drops the version, culture and key of each library in a name.
std::string WithoutVersions(std::string_view a_name) {
    std::string plain;
    for (std::size_t at = 0; at < a_name.size();) {
        const std::size_t version = std::min(a_name.find(", Version=", at), a_name.size());
        plain += a_name.substr(at, version - at);
        at = a_name.find(']', version);
    }
    return plain;
}

}  // namespace

Type Type::Named(std::string a_name, std::string a_library) {
    Type type(a_library.empty() ? Kind::SystemClass : Kind::Class);
    type.name = std::move(a_name);
    type.library = std::move(a_library);
    return type;
}

// Only one-dimensional arrays of primitives or strings have a kind of their own. Others are named
// types: Int32 with rank 2 gives "System.Int32[,]", one comma fewer than the rank.
Type Type::ArrayOf(int a_rank) const {
    if (a_rank == 1 && kind == Kind::Primitive) return Type(Kind::PrimitiveArray, primitive);
    if (a_rank == 1 && kind == Kind::String) return Type(Kind::StringArray);
    return Named(PlainName(*this) + "[" + std::string(a_rank - 1, ',') + "]", library);
}

std::string Type::QualifiedName() const {
    return PlainName(*this) + ", " + (library.empty() ? std::string(k_systemLibrary) : library);
}

bool IsSameClass(const Class& a_left, const Class& a_right) {
    return WithoutVersions(a_left.name) == WithoutVersions(a_right.name) &&
           WithoutVersions(a_left.library) == WithoutVersions(a_right.library);
}

const Object& Value::AsObject(const Class& a_class) const {
    const Object& object = *As<const Object*>();
    // Compares names, not addresses, because objects that were read point to the file's own
    // description of the class.
    if (!IsSameClass(*object.type, a_class)) throw DataError(object.type->name + " stands in place of " + a_class.name);
    return object;
}

const Array& Value::AsArray(std::size_t a_rank) const {
    const Array& array = *As<const Array*>();
    if (array.lengths.size() != a_rank) throw DataError("an array has the wrong rank");
    return array;
}

Value Object::operator[](std::string_view a_member) const {
    const auto member = std::ranges::find(type->members, a_member, &Class::Member::name);
    return member == type->members.end() ? Value() : values[member - type->members.begin()];
}

Value Graph::AddObject(const Class& a_class, std::vector<Value> a_values) {
    if (a_values.size() != a_class.members.size())
        throw std::logic_error("Nrbf: wrong member count in " + a_class.name);
    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid.
    m_objects.push_back({&a_class, std::move(a_values)});
    return &std::as_const(m_objects.back());
}

Value Graph::AddArray(Type a_elementType, std::vector<Value> a_items) {
    const int length = static_cast<int>(a_items.size());
    return AddArray(std::move(a_elementType), {length}, std::move(a_items));
}

Value Graph::AddArray(Type a_elementType, std::vector<int> a_lengths, std::vector<Value> a_items) {
    // The size_t start value makes the product a size_t as well. Lengths 2 and 3 need exactly 6
    // items.
    if (std::accumulate(a_lengths.begin(), a_lengths.end(), std::size_t{1}, std::multiplies()) != a_items.size()) {
        throw std::logic_error("Nrbf: an array's lengths do not match its items");
    }
    m_arrays.push_back({std::move(a_elementType), std::move(a_lengths), std::move(a_items)});
    return &std::as_const(m_arrays.back());
}

}  // namespace Nrbf
