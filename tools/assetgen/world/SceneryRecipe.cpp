/*
 * Binds the fields of the scenery structs to the data reader, so that recipes can be read from
 * JSON, and refuses spacings that cannot work as soon as they are read.
 */
#include "assetgen/world/SceneryRecipe.h"

void Scatter::Describe(Fields<Scatter>& a_fields) {
    a_fields.FIELD(model).FIELD(density).FIELD(scale).FIELD(range).FIELD(patchSize).FIELD(patch).FIELD(crowding);
    a_fields.FIELD(maxSlope).FIELD(afloat).AfterRead([](const Scatter& a_scatter) {
        if (a_scatter.patchSize <= 0.0f) throw DataError("patchSize must be above 0");
    });
}

void Landmark::Describe(Fields<Landmark>& a_fields) {
    a_fields.FIELD(model).FIELD(at).FIELD(until).FIELD(every).FIELD(turn).FIELD(scale);
    a_fields.AfterRead([](const Landmark& a_landmark) {
        // This is the distance from one model of a row to the next, so with zero or less the row
        // would not advance.
        if (a_landmark.every <= 0.0f) throw DataError("every must be above 0");
    });
}

void Pool::Describe(Fields<Pool>& a_fields) {
    a_fields.FIELD(path).FIELD(radius);
}

void TrackKit::Describe(Fields<TrackKit>& a_fields) {
    a_fields.FIELD(startGantry).FIELD(finishGantry).FIELD(grandstand).FIELD(crowd).FIELD(flag).FIELD(hoarding);
    a_fields.FIELD(tent).FIELD(truck);
}

void SceneryRecipe::Describe(Fields<SceneryRecipe>& a_fields) {
    a_fields.FIELD(palette).FIELD(sunHeight).FIELD(hills).FIELD(terraces).FIELD(mountains).FIELD(barriers).FIELD(props);
    a_fields.FIELD(roadside).FIELD(kit).FIELD(scatter).FIELD(extras).FIELD(landmarks).FIELD(pools);
}

// The name must be in the palette; hex colours, which model parts may use, throw here.
Color SceneryRecipe::ColorOf(const std::string& a_name) const {
    return FirstColorOf(palette, a_name);
}
