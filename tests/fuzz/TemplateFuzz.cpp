// An object as scenes and templates describe it.
#include "engine/core/data/Json.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    FuzzGame::Start();
    try {
        const Json json = Json::Parse(FuzzGame::Text(a_data, a_size));
        const std::unique_ptr<SceneObject> object = ReadObject(DataReader(json, "fuzz"), "Fuzz");
        // Copying takes the object down a second path, so a state that reading accepts but cloning
        // cannot handle shows up too. Only a DataError counts as a refusal.
        static_cast<void>(object->Clone());
    } catch (const DataError&) {
    }
    return 0;
}
