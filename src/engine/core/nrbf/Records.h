#pragma once

#include <bit>
#include <cstdint>

/// The format's own numbers, shared by the reader and the writer.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they are");

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// The shapes above these three add lower bounds.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

inline constexpr std::int32_t k_majorVersion = 1;
inline constexpr std::int32_t k_minorVersion = 0;
/// A date keeps its ticks below this bit and its kind above.
inline constexpr int k_dateKindShift = 62;

}  // namespace Nrbf
