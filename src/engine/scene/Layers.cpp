/*
 * Translates between layer names and numbers by their position in a list that is read on first use
 * and then kept.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/scene/Assets.h"

namespace {

const std::vector<std::string>& Names() {
    static const auto s_names = FromJson<std::vector<std::string>>(Assets::ReadJson("layers.json"), "layers.json");
    return s_names;
}

}  // namespace

std::optional<int> Layers::Find(std::string_view a_name) {
    const auto name = std::ranges::find(Names(), a_name);
    // Unused layers have empty names, so a search for an empty name could otherwise find one of
    // them.
    return name != Names().end() && !a_name.empty() ? std::optional(static_cast<int>(name - Names().begin()))
                                                    : std::nullopt;
}

std::string_view Layers::NameOf(int a_layer) {
    return a_layer >= 0 && a_layer < std::ssize(Names()) ? Names()[a_layer] : std::string_view{};
}

int Layers::Read(const DataReader& a_reader) {
    if (const auto layer = Find(a_reader.String())) return *layer;
    a_reader.Fail(Format("layers.json has no layer \"{0}\"", a_reader.String()));
}

void Codec<LayerMask>::Read(const DataReader& a_reader, LayerMask& a_mask) {
    a_mask = LayerMask::Everything();
    if (a_reader.Value() == Json("Everything")) return;
    // Starts from no layers and adds one bit for each name: layers 0 and 3 give 1 | 8 = 9. An
    // empty array leaves the mask empty.
    a_mask = {};
    for (const DataReader& name : a_reader.Items()) a_mask = a_mask | LayerMask::Only(Layers::Read(name));
}
