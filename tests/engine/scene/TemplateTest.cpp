#include <gmock/gmock.h>

#include "engine/scene/Listeners.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

struct Link {
    static void Describe(Fields<Link>& a_fields) { a_fields.FIELD(target); }

    Handle<SceneObject> target;
};

class Lamp : public Component {
public:
    NESTED_ENUM(Tint, Warm, Cold = 5);

    static void Describe(Fields<Lamp>& a_fields) {
        a_fields.Base<Component>().FIELD(m_watts).FIELD(m_tint).FIELD(m_bulb).FIELD(m_links).FIELD(m_onSwitch);
        a_fields.METHOD(SetWatts).AfterRead([](const Lamp& a_lamp) {
            if (a_lamp.m_watts < 0) throw DataError("the watts are negative");
        });
    }
    void SetWatts(int a_watts) { m_watts = a_watts; }

    int m_watts = 40;
    Tint m_tint = Tint::Warm;
    Handle<Transform> m_bulb;
    std::vector<Link> m_links;
    Listeners<int> m_onSwitch;
};
REGISTER_TYPE(Lamp);

class Templates : public EngineTest {
    void SetUp() override {
        WriteAsset("Lamp.json", R"({
            "Lamp": {"m_watts": 60, "m_bulb": "Bulb", "m_links": [{"target": "Shade/Bulb"}],
                     "m_onSwitch": ["Lamp.SetWatts", {"call": "SetActive", "on": "Bulb", "argument": false}]},
            "children": [{"name": "Shade", "children": [{"name": "Bulb"}]}]})");
    }
};

TEST_F(Templates, ACopyPointsAtItsOwnChildren) {
    const auto original = Assets::Load<Template>("Lamp");
    SceneObject& copy = original->Instantiate();
    Lamp& lamp = *copy.GetComponent<Lamp>();
    SceneObject* bulb = copy.FindChild("Shade/Bulb");
    EXPECT_EQ(copy.Name(), "Lamp(Clone)");
    EXPECT_EQ(&lamp.m_bulb->Object(), bulb);
    EXPECT_EQ(lamp.m_links.at(0).target.Get(), bulb);

    lamp.m_onSwitch(75);
    EXPECT_EQ(lamp.m_watts, 75);
    EXPECT_FALSE(bulb->IsActiveSelf());
    EXPECT_EQ(original->Root().GetComponent<Lamp>()->m_watts, 60);
}

TEST_F(Templates, APlacedTemplateTakesOverrides) {
    SceneObject& room = Spawn(R"({"children": [
        {"template": "Lamp", "name": "Desk", "Lamp": {"m_tint": "Cold", "m_bulb": "Floor/Bulb"}},
        {"template": "Lamp", "name": "Floor", "overrides": {"Bulb": {"position": [0, 2, 0]}}}]})");
    const Lamp& desk = *room.FindChild("Desk")->GetComponent<Lamp>();
    EXPECT_EQ(desk.m_watts, 60);
    EXPECT_EQ(desk.m_tint, Lamp::Tint::Cold);
    EXPECT_EQ(desk.m_bulb->Position(), Vec3(0, 2, 0));
}

TEST_F(Templates, BadDataNamesFileMemberAndReason) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Lamp": {"m_wats": 1}})", "Bad.json: Lamp.m_wats: Lamp has no such member"},
        {R"({"children": [{"name": "x", "Lamp": {"m_watts": 1.5}}]})", "children[x].Lamp.m_watts: expected a whole"},
        {R"({"Lamp": {"m_tint": "Hot"}})", "Lamp.m_tint: \"Hot\" is not a Lamp.Tint"},
        {R"({"Lamp": {"m_watts": -1}})", "Bad.json: Lamp: the watts are negative"},
        {R"({"Lamp": {"m_bulb": "Gone"}})", "Lamp.m_bulb: no object \"Gone\""},
        {R"({"Lamp": {"m_bulb": "x"}, "children": [{"name": "x"}, {"name": "x"}]})", "several objects"},
        {R"({"Lamp": {"m_onSwitch": "Lamp.Explode"}})", "Lamp.m_onSwitch: no field list has the method"},
        {R"({"Lump": {}})", "Bad.json: Lump: neither"},
        {R"({"children": [{"template": "Bad"}]})", "refers to itself"},
        {R"({"template": "../Lamp"})", "no such asset"},
        {R"({"name": )", "Bad.json: parse error at line 1"}};
    for (const auto& [json, message] : cases) {
        WriteAsset("Bad.json", json);
        EXPECT_FALSE(Assets::Load<Template>("Bad"));
        EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(std::string(message))));
    }
}

}  // namespace
