#include "engine/scene/Template.h"

#include "engine/scene/ObjectReader.h"

Asset<Template> Template::Load(const std::string& a_address) {
    const std::string file = a_address + ".json";
    const Json json = Assets::ReadJson(file);
    return std::make_shared<Template>(ReadObject(DataReader(json, file), Path(a_address).filename()));
}
