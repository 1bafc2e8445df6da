#pragma once

#include <compare>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "items/model/ItemClass.h"

namespace KelvoItemSystem::Helper {

/// The concrete classes below a class, sorted by CompareByType.
std::vector<const ItemClass*> GetSubTypes(const ItemClass& a_base, std::span<const ItemClass* const> a_excluded = {});
/// Sorted alphabetically.
std::vector<std::string> GetSubTypeNames(const ItemClass& a_base, bool a_excludeNamespaces);
std::vector<std::string> GetListOfSubTypeNamespaces(const ItemClass& a_base);
/// Alphabetically, without the namespaces.
std::strong_ordering CompareByType(const ItemClass& a_left, const ItemClass& a_right);

template <class T, std::size_t Extent>
auto ToList(std::span<T, Extent> a_array) {
    return std::vector(a_array.begin(), a_array.end());
}

/// "1d 1h 1m", or under a day "1h 2m 5s".
std::string SecondsToDaysHoursMinutesString(double a_seconds);
std::string FormatIntNicely(int a_number);
Routine ExecuteAfterDelay(std::function<void()> a_action, float a_delaySeconds);
std::string GetResourcesRelativePathFromPath(std::string_view a_path, bool a_removeExtension);
/// 8 or 9 letters and digits from the shared generator.
std::string GenerateRandomHashString();

}  // namespace KelvoItemSystem::Helper
