/*
 * Turns the bytes of a file into a Graph in one forward pass, then links it. Read takes the header
 * and goes through the records; ReadIdentified, ReadContent, ReadObject or ReadArray, and
 * ReadSlots call one another for values nested in place. References are only noted on the way, as
 * a slot and an id, and are filled from m_values once the end record is met. That works because
 * slots stay put: their vectors keep their size and the graph's deques keep their elements in
 * place. Budgets for slots, members and depth limit what a short file can ask for.
 */
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/nrbf/Graph.h"
#include "engine/core/nrbf/Records.h"

namespace Nrbf {

// Serves for a single call of Read, which moves the graph out.
class Reader {
public:
    // Both budgets cover the whole read. An input of 100 bytes with two accepted classes gets 4196
    // slots and 2048 members.
    Reader(std::string_view a_bytes, std::span<const Class* const> a_accepted)
        : m_bytes(a_bytes),
          m_accepted(a_accepted),
          m_slotsLeft(a_bytes.size() + k_spareSlots),
          m_membersLeft(a_accepted.size() * k_maxMembers) {}

    Graph Read() {
        if (Take<Record>() != Record::Header) Fail("not a binary object file");
        // The root is handled like any other reference: its id is looked up at the end, and fails
        // if no record carried it.
        m_references.push_back({&m_graph.root, Take<std::int32_t>()});
        Take<std::int32_t>();  // the id of a remote call's headers
        if (Take<std::int32_t>() != k_majorVersion || Take<std::int32_t>() != k_minorVersion) Fail("unknown version");
        for (Record record; (record = NextRecord()) != Record::End;) ReadIdentified(record, 0);
        // Must happen before the graph is moved out, since the first slot is the root inside
        // m_graph itself.
        for (const auto& [slot, id] : m_references) *slot = Find(m_values, id);
        return std::move(m_graph);
    }

private:
    // Limits the recursion, and so the stack, that nested records can cause. The outermost objects
    // have depth 0.
    static constexpr int k_maxDepth = 32;
    static constexpr std::size_t k_maxRank = 32;
    /// Far more than any class that belongs in one of these files has. Each member costs a name and a type to keep,
    /// however little of the file it takes.
    static constexpr std::size_t k_maxMembers = 1024;
    /// A run of nulls, such as a list's unused capacity, fills more slots than it has bytes.
    static constexpr std::size_t k_spareSlots = 4096;

    struct PendingReference {
        Value* slot;
        std::int32_t id;
    };

    // The position is the one after the last bytes taken, so it can lie just past the value at
    // fault.
    [[noreturn]] void Fail(std::string_view a_reason) const {
        throw DataError(Format("byte {0}: {1}", m_position, a_reason));
    }

    template <class T>
    const T& Find(const std::unordered_map<std::int32_t, T>& a_byId, std::int32_t a_id) const {
        const auto found = a_byId.find(a_id);
        if (found == a_byId.end()) Fail(Format("nothing has the id {0}", a_id));
        return found->second;
    }

    std::string_view TakeBytes(std::size_t a_count) {
        // Comparing with what is left, instead of adding to the position, keeps a huge count from
        // wrapping round.
        if (a_count > m_bytes.size() - m_position) Fail("the file ends too soon");
        return m_bytes.substr(std::exchange(m_position, m_position + a_count), a_count);
    }

    template <class T>
    T Take() {
        T value;
        // Values stand at any offset, so they are copied out instead of being read through a cast
        // pointer. An enum taken this way may hold a number that has no name.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount(std::size_t a_max) {
        const auto count = Take<std::int32_t>();
        // The sign is tested first, because the cast would turn a negative count into a huge one.
        if (count < 0 || static_cast<std::size_t>(count) > a_max) Fail("a count is out of range");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, with the top bit set on all bytes
    // but the last. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string TakeText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto part = Take<std::uint8_t>();
            length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
            if (part < 0x80) return std::string(TakeBytes(length));
        }
        // Reached when the fifth byte still announces another one.
        Fail("a text's length is malformed");
    }

    DateTime TakeDate() {
        const auto bits = Take<std::uint64_t>();
        // The mask keeps the low 62 bits, so the ticks cannot come out negative and only the upper
        // limit needs a test.
        const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << k_dateKindShift) - 1));
        if (ticks > DateTime::k_maxTicks) Fail("a date is out of range");
        // A kind numbered above Local is read as Local instead of being refused.
        return DateTime(ticks, std::min(static_cast<DateTime::Kind>(bits >> k_dateKindShift), DateTime::Kind::Local));
    }

    Value TakePrimitive(Primitive a_primitive) {
        switch (a_primitive) {
            case Primitive::Boolean: return Take<std::uint8_t>() != 0;
            case Primitive::Byte: return Take<std::uint8_t>();
            case Primitive::Double: return Take<double>();
            case Primitive::Int32: return Take<std::int32_t>();
            case Primitive::Single: return Take<float>();
            case Primitive::DateTime: return TakeDate();
        }
        // A primitive's number is taken from the file without a check, so one that matches no case
        // ends here when a value of it is read.
        Fail("unsupported primitive type");
    }

    /// Class names are skipped: each object names its own class.
    Type TakeTypeDetails(Type::Kind a_kind) {
        using enum Type::Kind;
        if (a_kind > PrimitiveArray) Fail("unknown kind of type");
        if (a_kind == Primitive || a_kind == PrimitiveArray) return Type(a_kind, Take<Nrbf::Primitive>());
        if (a_kind == SystemClass || a_kind == Class) TakeText();
        // Looked up only to make sure that the library was declared; the result is not kept.
        if (a_kind == Class) Find(m_libraries, Take<std::int32_t>());
        return Type(a_kind);
    }

    /// Library records may stand before any other.
    Record NextRecord() {
        Record record;
        while ((record = Take<Record>()) == Record::Library) {
            const auto id = Take<std::int32_t>();
            if (!m_libraries.try_emplace(id, TakeText()).second) Fail("two libraries share an id");
        }
        return record;
    }

    std::vector<Value> NewSlots(std::size_t a_count) {
        // Tested before anything is allocated, so a large count in a small file costs no memory.
        if (a_count > m_slotsLeft) Fail("more values than the file can hold");
        m_slotsLeft -= a_count;
        return std::vector<Value>(a_count);
    }

    Value ReadIdentified(Record a_record, int a_depth) {
        if (a_depth > k_maxDepth) Fail("objects are nested too deeply");
        const auto id = Take<std::int32_t>();
        const Value value = ReadContent(a_record, id, a_depth);
        // The value is entered only after its whole content has been read. An object may still
        // refer to itself, since references wait until the end.
        if (!m_values.try_emplace(id, value).second) Fail("two objects share an id");
        return value;
    }

    Value ReadContent(Record a_record, std::int32_t a_id, int a_depth) {
        switch (a_record) {
            case Record::String: return m_graph.AddString(TakeText());
            // The id taken here is that of the earlier object whose record described the class.
            case Record::ClassWithId: return ReadObject(*Find(m_classes, Take<std::int32_t>()), a_depth);
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                // The description is entered before the object's values are read, so that a nested
                // object of the same class can already name it.
                return ReadObject(*(m_classes[a_id] = &ReadClass(a_record)), a_depth);
            case Record::Array: return ReadShapedArray(a_depth);
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray: {
                const int length = static_cast<int>(TakeCount(m_slotsLeft));
                const bool isPrimitive = a_record == Record::PrimitiveArray;
                // Arrays of strings are read like arrays of objects, since each item brings its
                // own record. Only a primitive array states an element type, after its length.
                return ReadArray(isPrimitive ? Type(Take<Primitive>()) : Type(Type::Kind::Object), {length}, a_depth);
            }
            default: Fail("unexpected record");
        }
    }

    const Class& ReadClass(Record a_record) {
        const bool hasTypes = a_record >= Record::SystemClassWithMembersAndTypes;
        const bool hasLibrary = a_record == Record::ClassWithMembers || a_record == Record::ClassWithMembersAndTypes;

        // Kept in the graph because the objects point to it and must find it there after the
        // reader is gone.
        Class& described = m_graph.m_classes.emplace_back();
        described.name = TakeText();
        const std::size_t count = TakeCount(std::min(k_maxMembers, m_membersLeft));
        m_membersLeft -= count;
        described.members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) described.members.push_back({TakeText(), Type(Type::Kind::Object)});
        if (hasTypes) {
            // The kinds of all members stand before the details of the first, so each kind is
            // parked in its member until the second loop.
            for (auto& member : described.members) member.type.kind = Take<Type::Kind>();
            for (auto& member : described.members) member.type = TakeTypeDetails(member.type.kind);
        }
        if (hasLibrary) described.library = Find(m_libraries, Take<std::int32_t>());

        // Comes before any value is read, so an object of an unlisted class fails without using up
        // slots.
        const Class& listed = Accept(described);
        if (!hasTypes) BorrowTypes(listed, described);
        return described;
    }

    /// The file's spelling gives way to the listed one, so that its length costs nothing later.
    const Class& Accept(Class& a_described) const {
        for (const Class* listed : m_accepted) {
            if (!IsSameClass(*listed, a_described)) continue;
            a_described.name = listed->name;
            a_described.library = std::string(listed->library);
            a_described.isValueType = listed->isValueType;
            return *listed;
        }
        Fail("an object is of a class that does not belong in this file");
    }

    // For records that give only member names. Matching by name lets the file order them
    // differently or leave some out. The kind and primitive are all that ReadSlots needs, so the
    // names of types stay empty here too.
    void BorrowTypes(const Class& a_listed, Class& a_described) const {
        for (auto& member : a_described.members) {
            const auto known = std::ranges::find(a_listed.members, member.name, &Class::Member::name);
            if (known == a_listed.members.end()) Fail("a member's type is not known");
            member.type = Type(known->type.kind, known->type.primitive);
        }
    }

    Value ReadObject(const Class& a_class, int a_depth) {
        m_graph.m_objects.push_back({&a_class, NewSlots(a_class.members.size())});
        // This reference survives the nested reads below, although they add further objects to the
        // same deque.
        Object& object = m_graph.m_objects.back();
        for (std::size_t i = 0; i < object.values.size();) {
            // One run of nulls may cover several members, so the index moves on by the slots used.
            i += ReadSlots(a_class.members[i].type, std::span(object.values).subspan(i), a_depth);
        }
        return &std::as_const(object);
    }

    Value ReadShapedArray(int a_depth) {
        // The accepted shapes are read alike; the number of lengths that follows gives the rank.
        if (Take<ArrayShape>() > ArrayShape::Rectangular) Fail("arrays with lower bounds are not supported");
        std::vector<int> lengths(TakeCount(k_maxRank));
        if (lengths.empty()) Fail("an array has no rank");
        for (int& length : lengths) length = static_cast<int>(TakeCount(m_slotsLeft));
        return ReadArray(TakeTypeDetails(Take<Type::Kind>()), std::move(lengths), a_depth);
    }

    Value ReadArray(Type a_elementType, std::vector<int> a_lengths, int a_depth) {
        std::size_t count = 1;
        // Capping at one more than the slots left keeps the product from overflowing and still
        // makes NewSlots fail. With 5000 slots left, 100 by 100 stops at 5001. A length of zero
        // gives an empty array.
        for (const int length : a_lengths) count = std::min(count * length, m_slotsLeft + 1);
        m_graph.m_arrays.push_back({std::move(a_elementType), std::move(a_lengths), NewSlots(count)});
        Array& array = m_graph.m_arrays.back();
        for (std::size_t i = 0; i < count;)
            i += ReadSlots(array.elementType, std::span(array.items).subspan(i), a_depth);
        return &std::as_const(array);
    }

    /// Reads one value into the first slot, or a run of nulls; gives the number of slots used.
    std::size_t ReadSlots(const Type& a_type, std::span<Value> a_slots, int a_depth) {
        Value& slot = a_slots.front();
        if (a_type.kind == Type::Kind::Primitive) {
            // Primitives stand without a record byte, so the declared type alone tells how many
            // bytes to take.
            slot = TakePrimitive(a_type.primitive);
            return 1;
        }
        switch (const Record record = NextRecord()) {
            case Record::ShortNullRun:
            case Record::NullRun: {
                // New slots are already null, so a run only has to be counted. With five slots
                // left, a run of 3 returns 3 and the caller goes on with the fourth.
                const std::size_t nulls = record == Record::NullRun ? TakeCount(a_slots.size()) : Take<std::uint8_t>();
                if (nulls > a_slots.size()) Fail("a run of nulls is too long");
                return nulls;
            }
            case Record::Null: break;
            // The slot stays null until Read fills it in.
            case Record::Reference: m_references.push_back({&slot, Take<std::int32_t>()}); break;
            case Record::TypedPrimitive: slot = TakePrimitive(Take<Primitive>()); break;
            default: slot = ReadIdentified(record, a_depth + 1);
        }
        return 1;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::span<const Class* const> m_accepted;
    // Lowered by NewSlots for each object and array, and not raised again.
    std::size_t m_slotsLeft;
    std::size_t m_membersLeft;  ///< for the file's classes together: each listed class may be described once in full
    Graph m_graph;
    std::unordered_map<std::int32_t, std::string> m_libraries;
    std::unordered_map<std::int32_t, const Class*> m_classes;
    std::unordered_map<std::int32_t, Value> m_values;
    std::vector<PendingReference> m_references;  ///< filled in at the end, since one may point forwards
};

Graph Read(std::string_view a_bytes, std::span<const Class* const> a_acceptedClasses) {
    return Reader(a_bytes, a_acceptedClasses).Read();
}

}  // namespace Nrbf
