/*
 * Checks what customisation does to a show car: which parts are shown, how paint and decals
 * combine, how high the car rides and how a flash comes and goes. Each test starts with a newly
 * spawned car on a flat floor, makes its choices through SetCustomisation and reads the result
 * from parts found by name. Choices add up within a test, so the order of the calls matters.
 */
#include "presentation/car/customisation/CarCustomisationController.h"
#include "support/EngineTest.h"

namespace {

using enum CarCustomisationController::CustomisationCategory;

class Customisation : public EngineTest {
protected:
    // Members are initialised before this body runs, so the car already exists when the floor is
    // spawned, and the first step sees both.
    Customisation() {
        Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"m_size": [20, 1, 20]}})");
        Step();
    }

    bool Shows(std::string_view a_part) const { return m_object.FindChild(a_part)->IsActiveSelf(); }
    const Material& MaterialOf(std::string_view a_part) const {
        return *m_object.FindChild(a_part)->GetComponent<MeshRenderer>()->SharedMaterial();
    }
    float GlowOf(std::string_view a_part) const { return MaterialOf(a_part).GetColor("_EmissiveColorGlobal").r; }

    // Must stay declared before m_car, which is looked up on it.
    SceneObject& m_object =
        Spawn(R"({"template": "workshop/ShowCar", "CarCustomisationController": {"m_flashColour": "#FFFFFF"}})");
    CarCustomisationController& m_car = *m_object.GetComponent<CarCustomisationController>();
};

TEST_F(Customisation, ShowsTheStockPartOrOneVariant) {
    EXPECT_FALSE(Shows("Shadow") || Shows("Spoiler") || Shows("New Body"));
    // The id -1 brings back the stock body, while 7 shows neither of the two bodies checked.
    for (const int id : {0, 7, -1}) {
        m_car.SetCustomisation(Body, id, false);
        EXPECT_EQ(Shows("New Body"), id == 0);
        EXPECT_EQ(Shows("Old Body"), id == -1);
    }
}

TEST_F(Customisation, PaintAndDecalCombineInEitherOrder) {
    // The paintwork gets its colour before the decal and the bonnet after it, so both orders are
    // covered. Id 99 must leave the earlier paint in place.
    m_car.SetCustomisation(PaintworkColour, 1, false);
    m_car.SetCustomisation(PaintworkDecal, 0, false);
    m_car.SetCustomisation(BonnetColour, 1, false);
    m_car.SetCustomisation(PaintworkColour, 99, false);
    const Material& paintwork = MaterialOf("New Body/Paintwork");
    const Material& bonnet = MaterialOf("New Body/Bonnet");
    EXPECT_EQ(m_car.GetPaintType(paintwork), CarCustomisationController::PaintType::MetallicFlip);
    EXPECT_EQ(m_car.GetPaintType(bonnet), CarCustomisationController::PaintType::CarbonFibre);
    for (const Material* material : {&paintwork, &bonnet}) EXPECT_GT(material->GetVector("_Stripe").y, 0.0f);
    EXPECT_EQ(MaterialOf("Spoiler").GetColor("_PaintDiffuseColorF0"), paintwork.GetColor("_PaintDiffuseColorF0"));
}

TEST_F(Customisation, TheCarStandsOnItsSpringsWhicheverWheelsItGets) {
    // Each call builds on the earlier choices, so the second wheels are measured on the high
    // suspension and must not change the height.
    const auto settledHeight = [&](auto a_category, int a_id) {
        m_car.SetCustomisation(a_category, a_id, false);
        RunFor(3.0);
        return m_object.GetTransform().Position().y;
    };
    EXPECT_EQ(settledHeight(Wheels, 0), 0.0f);
    const float low = settledHeight(Suspension, 0);
    const float high = settledHeight(Suspension, 1);
    EXPECT_NEAR(high - low, 0.1f, 0.02f);
    EXPECT_NEAR(settledHeight(Wheels, 1), high, 0.01f);
    EXPECT_NEAR(m_object.FindChild("Dish Wheels/RR")->GetTransform().Position().y, 0.185f, 0.01f);
    EXPECT_NEAR(settledHeight(Suspension, 99), high, 0.01f);
    EXPECT_EQ(settledHeight(Suspension, -1), 0.0f);
}

TEST_F(Customisation, AFlashRisesAndGoesOutEvenWhenInterrupted) {
    m_car.SetCustomisation(Bumpers, 0, true);
    RunFor(0.25);
    EXPECT_NEAR(GlowOf("Bumpers"), 0.5f, 0.04f);
    // The second flash begins while the bumpers are half lit. They must still go dark, and not
    // stay at the glow they had when interrupted.
    m_car.SetCustomisation(PaintworkColour, 0, true);
    RunFor(0.3);
    EXPECT_EQ(GlowOf("Bumpers"), 0.0f);
    EXPECT_EQ(m_object.FindChild("Sparks")->GetComponent<ParticleSystem>()->Particles().size(), 40u);
    RunFor(0.3);
    EXPECT_EQ(GlowOf("New Body/Paintwork"), 0.0f);
}

}  // namespace
