/*
 * Turns a box into text by trying a fixed list of types, one after another.
 */
#include "engine/core/data/Boxed.h"

#include "engine/core/TypeName.h"

namespace {

template <class... Types>
std::optional<FormatArgument> FirstHeld(const Boxed& a_box) {
    // The fold below stops at the first type that matches; its comma makes a successful emplace
    // count as true.
    std::optional<FormatArgument> argument;
    ((a_box.Find<Types>() && (argument.emplace(*a_box.Find<Types>()), true)) || ...);
    return argument;
}

}  // namespace

BadCastError::BadCastError(const std::type_info& a_held, const std::type_info& a_wanted)
    : std::logic_error(Format("a boxed {0} is not a {1}", TypeName(a_held), TypeName(a_wanted))) {}

FormatArgument Boxed::ToFormatArgument() const {
    // An empty std::any gives its type as void, which would otherwise become the text.
    if (IsEmpty()) return "";
    const auto held =
        FirstHeld<std::string, int, float, bool, EnumValue, double, std::int64_t, unsigned, std::uint64_t, char>(*this);
    // A boxed handle is held as a LifeId, which is not in the list, so it is written as "LifeId".
    return held ? *held : FormatArgument(TypeName(Type()));
}

std::string Boxed::ToString() const {
    return ToText(ToFormatArgument());
}
