#include "ui/screens/ResourceIndex.h"

#include <algorithm>
#include <vector>

namespace {

/// Every name but None, in the order of the indices.
const std::vector<EnumValue>& AllNames() {
    static const auto s_names = [] {
        std::vector<EnumValue> names;
        for (const EnumInfo* kind :
             {&EnumInfoOf<ScreenNames>(), &EnumInfoOf<PopupNames>(), &EnumInfoOf<OverlayNames>()}) {
            for (const EnumInfo::Member& member : kind->Members().subspan(1)) names.emplace_back(*kind, member.value);
        }
        return names;
    }();
    return s_names;
}

int IndexOfName(EnumValue a_name) {
    const auto name = std::ranges::find(AllNames(), a_name);
    return name != AllNames().end() ? static_cast<int>(name - AllNames().begin()) : -1;
}

}  // namespace

int EnumToResourceIndex(ScreenNames a_name) {
    return IndexOfName(a_name);
}

int EnumToResourceIndex(PopupNames a_name) {
    return IndexOfName(a_name);
}

int EnumToResourceIndex(OverlayNames a_name) {
    return IndexOfName(a_name);
}

std::optional<int> EnumToResourceIndex(EnumValue a_name) {
    if (!a_name.As<ScreenNames>() && !a_name.As<PopupNames>() && !a_name.As<OverlayNames>()) return std::nullopt;
    return IndexOfName(a_name);
}

EnumValue ResourceIndexToEnum(int a_resourceIndex) {
    if (a_resourceIndex < 0 || a_resourceIndex >= std::ssize(AllNames())) return ScreenNames::None;
    return AllNames()[a_resourceIndex];
}

std::optional<int> NameToResourceIndex(std::string_view a_id) {
    const auto name = std::ranges::find(AllNames(), a_id, &EnumValue::ToString);
    return name != AllNames().end() ? std::optional(IndexOfName(*name)) : std::nullopt;
}

bool IsScreen(int a_resourceIndex) {
    return ResourceIndexToEnum(a_resourceIndex).As<ScreenNames>().value_or(ScreenNames::None) != ScreenNames::None;
}

bool IsPopup(int a_resourceIndex) {
    return ResourceIndexToEnum(a_resourceIndex).As<PopupNames>().has_value();
}

bool IsOverlay(int a_resourceIndex) {
    return ResourceIndexToEnum(a_resourceIndex).As<OverlayNames>().has_value();
}
