/*
 * Checks the car's visual effects, first singly in small spawned scenes and then together on each
 * car in a staged race. The single tests move a camera, car or target, step the engine and read
 * what the effect left in a transform, material, particle system or log. The race test drives one
 * lap in stages, each going on from where the last one stopped.
 */
#include "presentation/StagedRace.h"
#include "presentation/car/effects/ExhaustFlameController.h"
#include "presentation/car/effects/LightGlow.h"
#include "presentation/car/effects/TyreSmoke.h"
#include "presentation/car/parts/CarSuspensionController.h"
#include "presentation/car/parts/DriverController.h"

namespace {

using CarEffects = EngineTest;

TEST_F(CarEffects, AGlowDwindlesAsItTurnsAway) {
    auto& glow = *Spawn(R"({"LightGlow": {"Size": 2, "m_scaleSizeWithAngle": true}})").GetComponent<LightGlow>();
    auto& camera = Spawn<Camera>();
    // The size falls slowly at first, still 1.75 of 2 at 60 degrees, and from 90 degrees on it
    // must stay at 0 and not turn negative.
    for (const auto& [degrees, size] : {std::pair(0.0f, 2.0f), {60.0f, 1.75f}, {90.0f, 0.0f}, {170.0f, 0.0f}}) {
        camera.GetTransform().SetPosition(Yaw(degrees) * k_forward * 5.0f);
        glow.DoUpdate(camera);
        EXPECT_NEAR(glow.GetTransform().LocalScale().x, size, 0.001f) << degrees;
        // The glow stands at the origin, so the camera's position is also the direction to it. The
        // glow must face the camera even at size 0.
        EXPECT_LT(Angle(glow.GetTransform().Forward(), camera.GetTransform().Position()), 0.1f);
    }
}

TEST_F(CarEffects, AnExhaustTriesOneBurstForEachChangeOfThrottle) {
    auto& exhaust = Spawn<ExhaustFlameController>();
    // No burst effect is set up here, so the message about the missing one reveals each attempt.
    // Ten more steps at the same throttle must add no further message.
    for (const bool throttle : {true, false, true}) {
        exhaust.SetEmit(throttle);
        Step();
        EXPECT_TRUE(m_log.Take("Missing DEFAULT burst effect!"));
        Step(10);
        EXPECT_FALSE(m_log.Take("burst effect"));
    }
}

TEST_F(CarEffects, ExhaustsLeaveTheCareersRandomNumbersAlone) {
    Random::Shared().Seed(7);
    const float expected = Random::Shared().Range(0.0f, 1.0f);
    // The same seed must give the same number again. If the exhaust drew from the shared generator
    // on spawning, the next draw would differ.
    Random::Shared().Seed(7);
    Spawn<ExhaustFlameController>();
    EXPECT_EQ(Random::Shared().Range(0.0f, 1.0f), expected);
}

TEST_F(CarEffects, AShadowLiesUnderItsCarAndFadesWithHeight) {
    Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"m_size": [20, 1, 20]}})");
    SceneObject& car =
        Spawn(R"({"position": [1, 0, 2], "children": [{"name": "Shadow", "CarShadow": {"RigidBody": ".."},
        "MeshRenderer": {"m_material": {"shader": "Decal", "_Opacity": 0.6}}}]})");
    SceneObject& shadow = *car.FindChild("Shadow");
    // The material's 0.6 is the most the shadow shows: it is kept at 0.1 m, down to 0.4 at 0.2 m
    // and gone at 0.5 m. The row at height 0 comes after that to show that a faded shadow returns.
    for (const auto& [height, opacity] :
         {std::pair(0.1f, 0.6f), {0.2f, 0.4f}, {0.5f, 0.0f}, {0.0f, 0.6f}, {30.0f, 0.0f}}) {
        car.GetTransform().SetPosition({1, height, 2});
        RunFor(2.0);
        EXPECT_NEAR(shadow.GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_Opacity"), opacity, 0.01f)
            << height;
        // The floor's top is at y = 0, and the shadow lies 0.01 m above it whatever the car's
        // height. At 30 m only the opacity is checked.
        if (height < 1.0f) EXPECT_LT(glm::distance(shadow.GetTransform().Position(), Vec3(1, 0.01f, 2)), 0.005f);
    }
}

TEST_F(CarEffects, FillerSmokeStaysOffOnceSeenFromTheFront) {
    auto& smoke = *Spawn(R"({"ParticleSystem": {}, "TyreSmokeFillerController": {}})").GetComponent<ParticleSystem>();
    SceneObject& camera = Spawn(R"({"Camera": {"m_main": true}})");
    // The third row puts the camera back where the first had it, yet expects no smoke: one look
    // from the front is enough to keep it off.
    for (const auto& [z, emits] : {std::pair(-5.0f, true), {5.0f, false}, {-5.0f, false}}) {
        camera.GetTransform().SetPosition({0, 1, z});
        Step();
        EXPECT_EQ(smoke.IsEmissionEnabled(), emits);
    }
}

TEST_F(CarEffects, EachKindOfLinkageFollowsItsTarget) {
    // The tip is the arm's local point one unit up, which meets the hub at rest. LookAt must
    // stretch to the target itself, while HingeAlign leaves out the depth, so (2, 0, 3) gives (2,
    // 0, 0).
    const struct {
        const char* type;
        Vec3 target;
        Vec3 tip;
    } cases[] = {{"LookAt", {0, 1, 0}, {0, 1, 0}},
                 {"LookAt", {2, 0, 1}, {2, 0, 1}},
                 {"HingeAlign", {0, 1, 3}, {0, 1, 0}},
                 {"HingeAlign", {2, 0, 3}, {2, 0, 0}},
                 {"Track", {2, 0, 3}, {2, 0, 3}}};
    for (const auto& [type, target, tip] : cases) {
        SceneObject& rig = Spawn(std::string(R"({"children": [{"name": "Hub", "position": [0, 1, 0]},
            {"name": "Arm", "CarSuspensionController": {"m_target": "Hub", "m_scaleY": true, "m_type": ")") +
                                 type + "\"}}]}");
        // This step runs with the hub still at its first place, before the move that the arm has
        // to follow.
        Step();
        rig.FindChild("Hub")->GetTransform().SetPosition(target);
        Step(type == std::string_view("LookAt") ? 1 : 3);
        EXPECT_LT(glm::distance(rig.FindChild("Arm")->GetTransform().TransformPoint(k_up), tip), 0.001f) << type;
    }
    // The path "." makes the object its own target, which must be reported and must switch the
    // controller off.
    auto& knot = *Spawn(R"({"CarSuspensionController": {"m_target": "."}})").GetComponent<CarSuspensionController>();
    Step();
    EXPECT_TRUE(m_log.Take("must not be a child"));
    EXPECT_FALSE(knot.IsEnabled());
}

TEST_F(CarEffects, DriversAreFrozenInTheirPoseAndHiddenTogether) {
    const auto seat = [this](std::string a_head) {
        return Spawn(R"({"template": "models/cars/Roadrunner", "overrides": {"Driver": {"DriverController": {}},
                         "Head": {"position": )" +
                     a_head + "}}}")
            .FindChild("VisualBody/Driver/Baked")
            ->GetComponent<MeshRenderer>();
    };
    MeshRenderer* low = seat("[0, 0.2, 0]");
    MeshRenderer* high = seat("[0, 1.2, 0]");
    // The two heads are set a metre apart, so the baked meshes differ by a metre only if each was
    // baked in its own pose.
    EXPECT_NEAR(high->WorldBounds().max.y - low->WorldBounds().max.y, 1.0f, 0.001f);
    // One driver is removed before the call, so EnableAll has to cope with a driver that has gone.
    // low must not be used from here on.
    low->Object().Parent()->Destroy();
    Step();
    DriverController::EnableAll(false);
    EXPECT_FALSE(high->IsEnabled());
}

class EachCar : public StagedRace, public testing::WithParamInterface<const char*> {
protected:
    bool HasParticles(std::string_view a_effect) const {
        // Matches the start of the name and asks for live particles, not just for a system. The
        // bracket in "Wheel_Dirt(" keeps out longer names that begin the same way.
        return std::ranges::any_of(Car().GetComponentsInChildren<ParticleSystem>(),
                                   [&](const ParticleSystem* a_system) {
                                       return a_system->Name().starts_with(a_effect) && !a_system->Particles().empty();
                                   });
    }
};

TEST_P(EachCar, ShowsWhatItIsDoing) {
    // The car is chosen before the race starts, and its model is then looked up under the same
    // name.
    m_raceHost->car = GetParam();
    StartRace("SawmillCreek");
    const SceneObject& model = *Car().Object().FindChild("Body Pivot/" + m_raceHost->car);
    const MeshRenderer& lamp = *Car().GetComponentInChildren<LightGlow>()->GetComponent<MeshRenderer>();
    EXPECT_FALSE(lamp.IsEnabled());
    // The stages share one lap, so their order matters: exhaust and speed first, then the wake,
    // then the lamp. Dirt comes last, with the throttle policy changed to flat out.
    EXPECT_TRUE(DriveUntil([&] { return HasParticles("ExhaustFlameMedium") && Car().Speed() > 5.0f; }));
    EXPECT_NE(model.FindChild("VisualWheels/WheelRL")->GetTransform().LocalRotation(), Quat());
    EXPECT_GT(model.FindChild("Shadow")->GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_Opacity"), 0.4f);
    EXPECT_TRUE(DriveUntil([&] { return HasParticles("Wake"); }));
    EXPECT_TRUE(DriveUntil([&] { return lamp.IsEnabled(); }));
    EXPECT_TRUE(DriveUntil([&] { return HasParticles("Wheel_Dirt("); }, ThrottlePolicy::FlatOut()));
}

INSTANTIATE_TEST_SUITE_P(Cars, EachCar,
                         testing::Values("Pipit", "Roadrunner", "Kestrel", "Buzzard", "Peregrine", "Puffin"),
                         [](const auto& a_info) { return std::string(a_info.param); });

}  // namespace
