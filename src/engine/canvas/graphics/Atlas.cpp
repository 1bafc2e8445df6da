/*
 * A service holds the loaded asset, so that Current can hand out a plain reference to the atlas.
 */
#include "engine/canvas/graphics/Atlas.h"

#include "engine/scene/World.h"

namespace {

struct LoadedAtlas {
    Asset<const Atlas> atlas = Assets::Require<const Atlas>(Atlas::k_address);
};

}  // namespace

void Atlas::Describe(Fields<Atlas>& a_fields) {
    a_fields.FIELD(fonts).FIELD(sprites);
}

const Atlas& Atlas::Current() {
    return *World::Service<LoadedAtlas>().atlas;
}
