/*
 * Tells the reader which members a car recipe has, and loads a recipe from its JSON files. Each
 * Describe hands over the members of one type, so a new member needs an entry there too; Read then
 * fills a single CarRecipe from two files.
 */
#include "assetgen/cars/CarRecipe.h"

#include "engine/scene/Assets.h"

void Hull::Describe(Fields<Hull>& a_fields) {
    a_fields.FIELD(sections).FIELD(color).FIELD(crown).FIELD(bevel).FIELD(x);
}

void Cabin::Describe(Fields<Cabin>& a_fields) {
    a_fields.FIELD(sill).FIELD(eaves).FIELD(pillar).FIELD(color).FIELD(roof);
}

void Sticker::Describe(Fields<Sticker>& a_fields) {
    a_fields.FIELD(on).FIELD(color).FIELD(box).FIELD(disc).FIELD(shape).FIELD(line).FIELD(width);
    a_fields.FIELD(facing).FIELD(mirror);
}

void Axle::Describe(Fields<Axle>& a_fields) {
    a_fields.FIELD(hub).FIELD(width).FIELD(wheel).FIELD(arch);
}

void Fitting::Describe(Fields<Fitting>& a_fields) {
    a_fields.FIELD(name).FIELD(model).FIELD(at).FIELD(to).FIELD(neck);
}

void CarRecipe::Describe(Fields<CarRecipe>& a_fields) {
    a_fields.FIELD(palette).FIELD(models).FIELD(hulls).FIELD(cabin).FIELD(stickers);
    a_fields.FIELD(front).FIELD(rear).FIELD(fittings);
}

CarRecipe CarRecipe::Read(const std::string& a_name) {
    CarRecipe recipe;
    // The order matters: both files go into the same object, so the car's own file has to come
    // after the common one to override it.
    for (const std::string& name : {std::string("Common"), a_name}) {
        const std::string file = "recipes/cars/" + name + ".json";
        DataReader(Assets::ReadJson(file), file).ReadInto(recipe);
    }
    return recipe;
}

Color CarRecipe::ColorOf(const std::string& a_name) const {
    return FirstColorOf(palette, a_name);
}
