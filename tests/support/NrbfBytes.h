#pragma once

#include <cstring>
#include <string>
#include <string_view>

/// For putting binary object files together by hand, from the published record layouts.
namespace NrbfBytes {

// Record types.
inline constexpr char k_header = 0;
inline constexpr char k_classWithId = 1;
inline constexpr char k_systemClassWithMembers = 2;
inline constexpr char k_classWithMembers = 3;
inline constexpr char k_systemClassWithMembersAndTypes = 4;
inline constexpr char k_classWithMembersAndTypes = 5;
inline constexpr char k_objectString = 6;
inline constexpr char k_binaryArray = 7;
inline constexpr char k_memberPrimitiveTyped = 8;
inline constexpr char k_memberReference = 9;
inline constexpr char k_objectNull = 10;
inline constexpr char k_messageEnd = 11;
inline constexpr char k_binaryLibrary = 12;
inline constexpr char k_objectNullMultiple256 = 13;
inline constexpr char k_objectNullMultiple = 14;
inline constexpr char k_arraySinglePrimitive = 15;
inline constexpr char k_arraySingleObject = 16;
inline constexpr char k_arraySingleString = 17;
// Binary types of members and array elements.
inline constexpr char k_primitive = 0;
inline constexpr char k_string = 1;
inline constexpr char k_object = 2;
inline constexpr char k_systemClassType = 3;
inline constexpr char k_classType = 4;
inline constexpr char k_objectArray = 5;
inline constexpr char k_stringArray = 6;
inline constexpr char k_primitiveArray = 7;
// Primitive types.
inline constexpr char k_boolean = 1;
inline constexpr char k_byte = 2;
inline constexpr char k_double = 6;
inline constexpr char k_int32 = 8;
inline constexpr char k_single = 11;
inline constexpr char k_dateTime = 13;
// Array shapes.
inline constexpr char k_shapeSingle = 0;
inline constexpr char k_shapeRectangular = 2;

inline constexpr const char* k_systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <class T>
std::string Raw(T a_value) {
    std::string bytes(sizeof a_value, '\0');
    std::memcpy(bytes.data(), &a_value, sizeof a_value);
    return bytes;
}

inline std::string I(int a_value) {
    return Raw(a_value);
}

/// A LengthPrefixedString: the UTF-8 length in 7-bit groups, lowest first.
inline std::string S(std::string_view a_text) {
    std::string length;
    for (auto left = a_text.size();; left >>= 7) {
        length += static_cast<char>((left & 0x7F) | (left >= 0x80 ? 0x80 : 0));
        if (left < 0x80) break;
    }
    return length + std::string(a_text);
}

/// A SerializationHeader whose root has id 1, without remote-call headers.
inline std::string Header() {
    return k_header + I(1) + I(-1) + I(1) + I(0);
}

/// The name of a generic list of a class, as the system library writes it.
inline std::string ListName(std::string_view a_item, std::string_view a_library) {
    return "System.Collections.Generic.List`1[[" + std::string(a_item) + ", " + std::string(a_library) + "]]";
}

/// DateTime bits: the ticks below, the kind in the top two.
inline std::string UtcDate(std::int64_t a_ticks) {
    return Raw(static_cast<std::uint64_t>(a_ticks) | std::uint64_t{1} << 62);
}

}  // namespace NrbfBytes
