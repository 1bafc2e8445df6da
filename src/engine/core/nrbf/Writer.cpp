/*
 * Turns a graph into bytes, starting from the root and working through a queue. Schedule gives an
 * object or array its id at the first mention and puts it in the queue; WriteRecord later writes
 * its content, which may schedule more. As each address is queued once, shared objects are written
 * once and circular references come to an end. Objects, arrays, strings and libraries draw their
 * ids from one counter, so no two clash.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <unordered_map>

#include "engine/core/nrbf/Graph.h"
#include "engine/core/nrbf/Records.h"

namespace Nrbf {
namespace {

/// Objects and arrays are written one after another in the order they were first referred to; strings and value types
/// stand where they are used.
class Writer {
public:
    std::string Write(const Object& a_root) {
        // Scheduling the root before anything else draws an id is what gives it id 1.
        Put(Record::Header, Schedule(&a_root), k_noHeaders, k_majorVersion, k_minorVersion);
        for (; !m_waiting.empty(); m_waiting.pop()) {
            std::visit([this](const auto* a_next) { WriteRecord(*a_next, m_ids.at(a_next)); }, m_waiting.front());
        }
        Put(Record::End);
        return std::move(m_bytes);
    }

private:
    static constexpr std::int32_t k_noHeaders = -1;

    // Appends the bytes of each argument in order, as wide as its type. The casts at the calls
    // therefore decide the file's layout: a count must be 32 bits wide, a record one byte.
    template <class... Numbers>
    void Put(Numbers... a_numbers) {
        (m_bytes.append(reinterpret_cast<const char*>(&a_numbers), sizeof a_numbers), ...);
    }

    void PutCount(std::size_t a_count) { Put(static_cast<std::int32_t>(a_count)); }

    void PutText(std::string_view a_text) {
        std::size_t length = a_text.size();
        // Writes seven bits at a time, lowest first, with the top bit set while more follow. A
        // length of 200 gives C8 01. The cast drops the higher bits.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_bytes += a_text;
    }

    template <class T>
    std::int32_t Schedule(const T* a_target) {
        // The next id is used up only if the target is new; otherwise the earlier id is returned.
        const auto [entry, isNew] = m_ids.try_emplace(a_target, m_nextId);
        if (isNew) {
            ++m_nextId;
            m_waiting.emplace(a_target);
        }
        return entry->second;
    }

    /// A library's record must come before the record that first names it.
    void DeclareLibrary(const std::string& a_library) {
        // The library gets the same id in the map as in the record below, where the counter then
        // moves on.
        if (a_library.empty() || !m_libraries.try_emplace(a_library, m_nextId).second) return;
        Put(Record::Library, m_nextId++);
        PutText(a_library);
    }

    void PutTypeDetails(const Type& a_type) {
        using enum Type::Kind;
        if (a_type.kind == Primitive || a_type.kind == PrimitiveArray) Put(a_type.primitive);
        if (a_type.kind == SystemClass || a_type.kind == Class) PutText(a_type.name);
        // Throws if the library was not declared, so callers must run DeclareLibrary before they
        // start the record.
        if (a_type.kind == Class) Put(m_libraries.at(a_type.library));
    }

    void WriteClass(const Class& a_class, std::int32_t a_id) {
        DeclareLibrary(a_class.library);
        // Done up front, because a library record cannot stand in the middle of the class record
        // that follows.
        for (const auto& member : a_class.members) DeclareLibrary(member.type.library);
        const bool isSystem = a_class.library.empty();
        Put(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, a_id);
        PutText(a_class.name);
        PutCount(a_class.members.size());
        for (const auto& member : a_class.members) PutText(member.name);
        // Names, kinds and details each get a pass of their own, in the order in which ReadClass
        // takes them.
        for (const auto& member : a_class.members) Put(member.type.kind);
        for (const auto& member : a_class.members) PutTypeDetails(member.type);
        if (!isSystem) Put(m_libraries.at(a_class.library));
    }

    void WriteRecord(const Object& a_object, std::int32_t a_id) {
        // Only the first object of a class carries the description. If objects 1 and 2 share a
        // class, the second writes its own id 2 and then 1, the id to look the class up by.
        // Classes are told apart by address, not by name.
        const auto [described, isNew] = m_classes.try_emplace(a_object.type, a_id);
        if (isNew) {
            WriteClass(*a_object.type, a_id);
        } else {
            Put(Record::ClassWithId, a_id, described->second);
        }
        for (std::size_t i = 0; i < a_object.values.size(); ++i) {
            WriteValue(a_object.type->members[i].type, a_object.values[i]);
        }
    }

    void WriteRecord(const Array& a_array, std::int32_t a_id) {
        const Type& type = a_array.elementType;
        const bool isSingle = a_array.lengths.size() == 1;
        // The short record has room for one length and a primitive type only. A table of numbers
        // with two dimensions therefore takes the general form below.
        if (isSingle && type.kind == Type::Kind::Primitive) {
            Put(Record::PrimitiveArray, a_id, a_array.lengths[0], type.primitive);
        } else {
            DeclareLibrary(type.library);
            Put(Record::Array, a_id, isSingle ? ArrayShape::Single : ArrayShape::Rectangular);
            PutCount(a_array.lengths.size());
            for (const std::int32_t length : a_array.lengths) Put(length);
            Put(type.kind);
            PutTypeDetails(type);
        }
        WriteItems(a_array);
    }

    void WriteItems(const Array& a_array) {
        for (auto item = a_array.items.begin(); item != a_array.items.end();) {
            const auto nulls = std::find_if_not(item, a_array.items.end(), std::mem_fn(&Value::IsNull)) - item;
            // A single null goes through WriteValue, whose one-byte record is shorter than a run
            // with its count.
            if (nulls < 2) {
                WriteValue(a_array.elementType, *item++);
                continue;
            }
            // The short form has a one-byte count: 255 nulls still fit, 256 need the 32-bit form.
            if (nulls <= UINT8_MAX) {
                Put(Record::ShortNullRun, static_cast<std::uint8_t>(nulls));
            } else {
                Put(Record::NullRun, static_cast<std::int32_t>(nulls));
            }
            item += nulls;
        }
    }

    // A value that does not hold exactly the declared type makes As throw DataError; nothing is
    // converted.
    void WritePrimitive(Primitive a_primitive, const Value& a_value) {
        switch (a_primitive) {
            case Primitive::Boolean: return Put(a_value.As<bool>());
            case Primitive::Byte: return Put(a_value.As<std::uint8_t>());
            case Primitive::Double: return Put(a_value.As<double>());
            case Primitive::Int32: return Put(a_value.As<std::int32_t>());
            case Primitive::Single: return Put(a_value.As<float>());
            case Primitive::DateTime: {
                const auto date = a_value.As<DateTime>();
                // The kind goes into the top two bits, above the ticks, as TakeDate expects.
                return Put(static_cast<std::uint64_t>(date.GetKind()) << k_dateKindShift | date.Ticks());
            }
        }
    }

    void WriteValue(const Type& a_type, const Value& a_value) {
        if (a_type.kind == Type::Kind::Primitive) return WritePrimitive(a_type.primitive, a_value);
        if (a_value.IsNull()) return Put(Record::Null);
        if (const auto* text = std::get_if<const std::string*>(&a_value.Held())) {
            // Each use writes the text again under a new id, even if two values point to the same
            // string.
            Put(Record::String, m_nextId++);
            return PutText(**text);
        }
        if (const auto* array = std::get_if<const Array*>(&a_value.Held())) {
            return Put(Record::Reference, Schedule(*array));
        }
        // Nulls, strings and arrays have been dealt with, so a bare primitive under a
        // non-primitive type is what throws here.
        const auto* object = a_value.As<const Object*>();
        // Nothing can refer to a value type, which the format marks with a negative id.
        if (object->type->isValueType) return WriteRecord(*object, -m_nextId++);
        Put(Record::Reference, Schedule(object));
    }

    std::string m_bytes;
    std::int32_t m_nextId = 1;
    std::unordered_map<const void*, std::int32_t> m_ids;
    std::unordered_map<const Class*, std::int32_t> m_classes;  ///< the id of the record that described each
    std::map<std::string, std::int32_t> m_libraries;
    std::queue<std::variant<const Object*, const Array*>> m_waiting;
};

}  // namespace

std::string Write(const Graph& a_graph) {
    // A root that is null or an array throws DataError before any byte is written.
    return Writer().Write(*a_graph.root.As<const Object*>());
}

}  // namespace Nrbf
