/*
 * Loads templates from JSON, or through a reader registered for another file ending when there is
 * no JSON file.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/ObjectReader.h"

namespace {

// Built on first use, so registrations made during static initialisation find the map ready.
std::map<std::string, Template::Reader>& Formats() {
    static std::map<std::string, Template::Reader> s_formats;
    return s_formats;
}

}  // namespace

bool Template::AddFormat(std::string a_ending, Reader a_reader) {
    // The first reader for an ending stays; a second attempt gives false.
    return Formats().emplace(std::move(a_ending), a_reader).second;
}

Asset<Template> Template::Load(const std::string& a_address) {
    const std::string file = a_address + ".json";
    for (const auto& [ending, read] : Formats()) {
        if (!Assets::FindFile(file) && Assets::FindFile(a_address + ending))
            return std::make_shared<Template>(read(a_address));
    }
    const Json json = Assets::ReadJson(file);
    return std::make_shared<Template>(ReadObject(DataReader(json, file), Path(a_address).filename()));
}
