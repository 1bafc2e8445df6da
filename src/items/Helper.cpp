/*
 * Lists the concrete classes below an item class, as pointers, names or namespaces, and turns
 * times, numbers and paths into text. The class listings share one walk over the registry, and the
 * two sorted ones share one sort key. The other functions stand alone and keep no state here,
 * though the random text draws on the shared generator.
 */
#include "items/Helper.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/TimeSpan.h"
#include "foundation/utilities/StringExtensions.h"

namespace KelvoItemSystem::Helper {
namespace {

std::vector<const ItemClass*> ConcreteSubclasses(const ItemClass& a_base) {
    std::vector<const ItemClass*> classes;
    for (const auto& candidate : ItemClass::All()) {
        if (!candidate->IsAbstract() && candidate->IsSubclassOf(a_base)) classes.push_back(candidate.get());
    }
    return classes;
}

/// Orders as a dictionary does: case decides only between otherwise equal texts.
std::pair<std::string, std::string> SortKey(const std::string& a_text) {
    // The lower-case text is compared first, so "apple" comes before "Zebra", which a plain byte
    // comparison would reverse. "Apple" and "apple" tie there, and the original text then puts
    // "Apple" first.
    return {StringExtensions::ToLower(a_text), a_text};
}

}  // namespace

std::strong_ordering CompareByType(const ItemClass& a_left, const ItemClass& a_right) {
    return SortKey(a_left.Name()) <=> SortKey(a_right.Name());
}

std::vector<const ItemClass*> GetSubTypes(const ItemClass& a_base, std::span<const ItemClass* const> a_excluded) {
    std::vector<const ItemClass*> classes = ConcreteSubclasses(a_base);
    // Matches by pointer, so excluding a class does not exclude the classes below it.
    for (const ItemClass* excluded : a_excluded) std::erase(classes, excluded);
    std::ranges::sort(classes,
                      [](auto* a_left, auto* a_right) { return std::is_lt(CompareByType(*a_left, *a_right)); });
    return classes;
}

std::vector<std::string> GetSubTypeNames(const ItemClass& a_base, bool a_excludeNamespaces) {
    std::vector<std::string> names;
    std::ranges::transform(ConcreteSubclasses(a_base), std::back_inserter(names), [&](const ItemClass* a_class) {
        return a_excludeNamespaces ? a_class->Name() : a_class->FullName();
    });
    // Duplicates stay: without namespaces, two classes of the same name in different namespaces
    // give the same text twice.
    std::ranges::sort(names, {}, SortKey);
    return names;
}

std::vector<std::string> GetListOfSubTypeNamespaces(const ItemClass& a_base) {
    std::vector<std::string> namespaces;
    for (const ItemClass* subclass : ConcreteSubclasses(a_base)) {
        std::string name = subclass->Namespace();
        // Keeps the order in which the registry first yields each namespace; the result is not
        // sorted.
        if (!name.empty() && std::ranges::count(namespaces, name) == 0) namespaces.push_back(std::move(name));
    }
    return namespaces;
}

std::string SecondsToDaysHoursMinutesString(double a_seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(a_seconds);
    // 90061 seconds give "1d 1h 1m", dropping the last second, while 3725 seconds give "1h 2m 5s".
    if (span.Days() > 0) return Format("{0}d {1}h {2}m", span.Days(), span.Hours(), span.Minutes());
    return Format("{0}h {1}m {2}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::string FormatIntNicely(int a_number) {
    return ToText(a_number, "N0");
}

// The action is taken by value because a coroutine keeps its own copy of such parameters, so it
// outlives the caller's argument during the wait.
Routine ExecuteAfterDelay(std::function<void()> a_action, float a_delaySeconds) {
    co_await Seconds(a_delaySeconds);
    a_action();
}

std::string GetResourcesRelativePathFromPath(std::string_view a_path, bool a_removeExtension) {
    constexpr std::string_view k_folder = "Resources";
    const std::size_t start = a_path.find(k_folder);
    if (start == std::string_view::npos) {
        Log::Error("GetResourcesRelativePathFromPath(). '{0}' doesn't have a 'Resources' folder in it!", a_path);
        return {};
    }
    // For "Assets/Resources/Icons/car.png" the rest is "/Icons/car.png"; dropping the slash and
    // cutting at the dot leaves "Icons/car". A text without a dot comes back whole, since substr
    // accepts npos as a length.
    std::string_view rest = a_path.substr(start + k_folder.size());
    if (rest.find('/') != std::string_view::npos) rest.remove_prefix(1);
    return std::string(a_removeExtension ? rest.substr(0, rest.find('.')) : rest);
}

std::string GenerateRandomHashString() {
    constexpr std::string_view k_alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Random& random = Random::Shared();
    std::string text(random.Range(8, 10), ' ');
    // Range leaves out its upper bound, so the 62 characters are reached by indices 0 to 61.
    std::ranges::generate(text, [&] { return k_alphabet[random.Range(0, static_cast<int>(k_alphabet.size()))]; });
    return text;
}

}  // namespace KelvoItemSystem::Helper
