/*
 * Converts a UDateTime to and from an object with one text member.
 */
#include "items/sales/UDateTime.h"

#include <string>

using KelvoItemSystem::UDateTime;

namespace {

constexpr std::string_view k_member = "m_dateTimeString";

}  // namespace

void Codec<UDateTime>::Read(const DataReader& a_reader, UDateTime& a_value) {
    const std::string& text = a_reader.Member(k_member).String();
    // Cleared first, so that text fitting no pattern does not leave the old value.
    a_value = {};
    for (const std::string_view pattern : UDateTime::c_dateFormatParseStrings) {
        if (const auto time = DateTime::Parse(text, pattern)) a_value = *time;
    }
}

Json Codec<UDateTime>::Write(const UDateTime& a_value) {
    // Text read as "5/6/2021 9:05" is written as "05/06/2021 09:05"; seconds are dropped.
    return Json::Object{{std::string(k_member), a_value.DateTime().ToString(UDateTime::c_dateFormatString)}};
}
