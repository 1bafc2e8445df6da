#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/data/Json.h"
#include "engine/core/time/DateTime.h"

/// Binary object files in the published MS-NRBF format. A file is read into, or written from, a Graph of plain data:
/// nothing in a file ever chooses code to run. Whatever does not have the expected shape throws DataError.
namespace Nrbf {

/// The primitives that a graph can hold, by their numbers in the format.
enum class Primitive : std::uint8_t { Boolean = 1, Byte = 2, Double = 6, Int32 = 8, Single = 11, DateTime = 13 };

/// The declared type of a member or of an array's elements.
struct Type {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Type(Primitive a_primitive) : kind(Kind::Primitive), primitive(a_primitive) {}
    explicit Type(Kind a_kind, Primitive a_primitive = {}) : kind(a_kind), primitive(a_primitive) {}

    static Type String() { return Type(Kind::String); }
    /// An empty library is the format's system library.
    static Type Named(std::string a_name, std::string a_library);
    Type ArrayOf(int a_rank = 1) const;
    /// The name with its library, as it stands among the arguments of a generic class.
    std::string QualifiedName() const;

    Kind kind;
    Primitive primitive{};
    std::string name;
    std::string library;
};

struct Class {
    struct Member {
        std::string name;
        Type type;
    };

    Type AsType() const { return Type::Named(name, library); }

    std::string name;
    std::string library;  ///< empty: the system library
    std::vector<Member> members;
    bool isValueType = false;  ///< written in place instead of by reference
};

struct Object;
struct Array;

/// Null, a primitive, or a reference to something that a Graph owns.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, float, double, DateTime,
                                 const std::string*, const Object*, const Array*>;

    Value() = default;
    template <class T>
        requires std::constructible_from<Variant, T>
    Value(T a_value) : m_value(a_value) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const Variant& Held() const { return m_value; }

    template <class T>
    T As() const {
        if (const T* held = std::get_if<T>(&m_value)) return *held;
        throw DataError("a value is missing or of the wrong type");
    }
    /// Null reads as empty.
    std::string AsText() const { return IsNull() ? std::string() : *As<const std::string*>(); }
    const Object& AsObject(const Class& a_class) const;
    const Array& AsArray(std::size_t a_rank = 1) const;

private:
    Variant m_value;
};

struct Object {
    /// Null when the file's class has no such member.
    Value operator[](std::string_view a_member) const;

    const Class* type;
    std::vector<Value> values;  ///< one for each of the class's members
};

struct Array {
    Type elementType;
    std::vector<int> lengths;
    std::vector<Value> items;  ///< row by row
};

/// Owns the strings, objects and arrays that values refer to. A class must outlive the objects made of it.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    Value AddString(std::string a_text) { return &std::as_const(m_strings.emplace_back(std::move(a_text))); }
    Value AddObject(const Class& a_class, std::vector<Value> a_values);
    Value AddArray(Type a_elementType, std::vector<Value> a_items);
    Value AddArray(Type a_elementType, std::vector<int> a_lengths, std::vector<Value> a_items);

    Value root;

private:
    friend class Reader;

    std::deque<std::string> m_strings;
    std::deque<Object> m_objects;
    std::deque<Array> m_arrays;
    std::deque<Class> m_classes;  ///< as a file described them
};

/// The root must be an object. It gets id 1.
std::string Write(const Graph& a_graph);

/// Reads the first message and ignores what follows it. Only objects of the listed classes are accepted; the versions
/// of libraries are not compared. Memory and time are bounded by the number of bytes.
Graph Read(std::string_view a_bytes, std::span<const Class* const> a_acceptedClasses);

/// Whether two descriptions name the same class of the same library.
bool IsSameClass(const Class& a_left, const Class& a_right);

}  // namespace Nrbf
