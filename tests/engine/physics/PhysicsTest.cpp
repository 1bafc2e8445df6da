/*
 * Checks the physics through what a scene shows of it: positions, velocities, reported contacts
 * and the hits of rays. Objects are spawned from JSON, and time moves on either in ordinary frames
 * or, through FixedSteps, in frames as long as one physics step, so that a test can count steps
 * exactly. Listen gathers a collider's contacts in m_contacts, and Drive carries a kinematic body
 * along by setting its position before each step. The expected numbers follow from the sizes,
 * speeds and distances in the JSON.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

class PhysicsTest : public EngineTest {
protected:
    /// Two triangles at a height of 0, with no thickness.
    SceneObject& SpawnGround() {
        return Spawn(R"({"MeshCollider": {}, "children": [
            {"rotation": [90, 0, 0], "scale": [100, 100, 1], "MeshRenderer": {"m_mesh": "Quad"}}]})");
    }
    // The JSON has to hold a PhysicsBody, as the component is dereferenced as soon as it is looked
    // up.
    PhysicsBody& SpawnBody(std::string_view a_json) { return *Spawn(a_json).GetComponent<PhysicsBody>(); }
    void FixedSteps(int a_count) { Step(a_count, Time::k_fixedDelta); }
    void Listen(const PhysicsBody& a_body) {
        a_body.GetComponent<Collider>()->Touched().Add(
            [this](const Contact& a_contact) { m_contacts.push_back(a_contact); });
    }
    /// Along z at 10 m/s.
    void Drive(const PhysicsBody& a_body, int a_steps) {
        for (int i = 0; i < a_steps; ++i) {
            // The body is placed by hand, and its velocity follows from the distance: 0.2 in a
            // step of 0.02 s is 10 m/s.
            a_body.GetTransform().SetPosition(a_body.GetTransform().Position() + k_forward * 0.2f);
            FixedSteps(1);
        }
    }

    std::vector<Contact> m_contacts;
};

constexpr std::string_view k_pusher = R"({"PhysicsBody": {"m_kinematic": true}, "BoxCollider": {}})";

TEST_F(PhysicsTest, BodiesComeToRestOnTheGroundHoweverThinAndFast) {
    SpawnGround();
    const PhysicsBody& box = SpawnBody(R"({"position": [5, 2, 0], "scale": [1, 2, 1], "PhysicsBody": {},
                                           "BoxCollider": {"m_center": [0, 0.25, 0], "m_size": [1, 0.5, 1]}})");
    PhysicsBody& plank =
        SpawnBody(R"({"position": [-5, 3, 0], "PhysicsBody": {}, "BoxCollider": {"m_size": [0.6, 0.06, 0.2]}})");
    // At 25 m/s the plank covers 0.5 in a step of 0.02 s, over eight times its thickness of 0.06,
    // so a test of its position after each step alone could miss the ground.
    plank.SetVelocity({0.0f, -25.0f, 0.0f});
    RunFor(6.0);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.0f, 0.02f);
    // The collider's centre is 0.25 up and the object is scaled by 2 in y, so the centre of mass
    // rests at 0.5 while the object's own origin, at the box's underside, rests at 0.
    EXPECT_NEAR(box.CenterOfMass().y, 0.5f, 0.02f);
    // The range takes in a plank lying flat, at 0.03, or on its long edge, at 0.1, but not one
    // standing on end, at 0.3, nor one that fell through.
    EXPECT_NEAR(plank.GetTransform().Position().y, 0.05f, 0.06f);

    box.GetTransform().SetPosition({5.0f, 3.0f, 0.0f});
    RunFor(0.3);
    EXPECT_LT(box.Velocity().y, -2.0f) << "a teleport wakes it";
}

TEST_F(PhysicsTest, ImpulsesMoveAndTurnABodyUnlessItIsKinematic) {
    PhysicsBody& body = SpawnBody(R"({"PhysicsBody": {"m_mass": 2, "m_useGravity": false}, "BoxCollider": {}})");
    body.AddImpulseAt({0.0f, 0.0f, 1.0f}, {0.0f, 0.5f, 0.0f});
    FixedSteps(2);
    // An impulse of 1 on a mass of 2 gives 0.5 m/s, wherever on the body it is applied.
    EXPECT_NEAR(body.Velocity().z, 0.5f, 1e-4f);
    EXPECT_GT(body.GetTransform().Up().z, 0.01f) << "the top leads";

    body.SetKinematic(true);
    const Vec3 position = body.GetTransform().Position();
    body.AddImpulse({9.0f, 0.0f, 0.0f});
    FixedSteps(5);
    EXPECT_EQ(body.GetTransform().Position(), position);
    EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(PhysicsTest, AMovingBodyIsShownMovingInEveryFrame) {
    PhysicsBody& body = SpawnBody(R"({"PhysicsBody": {"m_useGravity": false}})");
    body.SetVelocity({6.0f, 0.0f, 0.0f});
    Step(5);
    for (int i = 0; i < 12; ++i) {
        // Frames of 1/60 s fall unevenly on steps of 0.02 s. Shown as the steps leave it, the body
        // would move 0.12 in some frames and not at all in others; moving 6/60 = 0.1 in each one
        // needs positions between the steps.
        const float before = body.GetTransform().Position().x;
        Step();
        EXPECT_NEAR(body.GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, AKinematicBodyPushesAndReportsItsVelocityButNotATeleport) {
    const PhysicsBody& pusher = SpawnBody(k_pusher);
    const PhysicsBody& box =
        SpawnBody(R"({"position": [0, 0, 3.1], "PhysicsBody": {"m_useGravity": false}, "BoxCollider": {}})");
    Listen(box);
    FixedSteps(1);
    // The unit boxes meet when the pusher's centre passes 2.1, in the eleventh step, so fifteen
    // steps leave time for a push.
    Drive(pusher, 15);
    EXPECT_NEAR(pusher.Velocity().z, 10.0f, 0.01f);
    ASSERT_FALSE(m_contacts.empty());
    EXPECT_EQ(m_contacts[0].other->AttachedBody(), &pusher);
    EXPECT_NEAR(m_contacts[0].relativeVelocity.z, 10.0f, 0.01f);
    EXPECT_FALSE(m_contacts[0].isTrigger);
    EXPECT_GT(box.Velocity().z, 5.0f);

    // From z = 3 to -50 in one step would be 2650 m/s if it were taken for movement.
    pusher.GetTransform().SetPosition({0.0f, 0.0f, -50.0f});
    FixedSteps(1);
    EXPECT_EQ(pusher.Velocity(), Vec3());
}

TEST_F(PhysicsTest, ATriggerReportsEachStepOfAnOverlapAndWhichWasTheFirst) {
    const PhysicsBody& pusher = SpawnBody(k_pusher);
    const PhysicsBody& trigger = SpawnBody(
        R"({"position": [0, 0, 3.1], "PhysicsBody": {"m_useGravity": false}, "BoxCollider": {"m_isTrigger": true}})");
    Listen(pusher);
    FixedSteps(1);
    Drive(pusher, 30);
    // After n steps the pusher is at 0.2n, and it overlaps the trigger while that lies between 2.1
    // and 4.1: steps 11 to 20, which makes ten. The odd 0.1 in the trigger's position keeps both
    // limits away from a whole step.
    ASSERT_EQ(m_contacts.size(), 10u);
    EXPECT_TRUE(m_contacts[0].isTrigger && m_contacts[0].began);
    EXPECT_EQ(std::ranges::count(m_contacts, true, &Contact::began), 1);
    EXPECT_NEAR(trigger.GetTransform().Position().z, 3.1f, 1e-5f);
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidColliderOnTheirLayers) {
    SceneObject& ground = SpawnGround();
    SceneObject& prop = Spawn(R"({"position": [0, 2, 0], "layer": "Prop", "BoxCollider": {}})");
    Spawn(R"({"position": [0, 4, 0], "BoxCollider": {"m_isTrigger": true}})");
    const auto cast = [](float a_reach, LayerMask a_layers = LayerMask::Everything()) {
        return PhysicsWorld::Current().Raycast({{0.1f, 10.0f, 0.2f}, -k_up}, a_reach, a_layers);
    };

    // The ray starts at a height of 10 and the prop's top is at 2.5. The trigger above it, whose
    // top at 4.5 would give 5.5, is passed through.
    EXPECT_NEAR(cast(20.0f).value().distance, 7.5f, 0.01f);
    EXPECT_FALSE(cast(7.0f));
    const RaycastHit hit = cast(20.0f, LayerMask::Only(0)).value();
    EXPECT_EQ(&hit.collider->Object(), &ground);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    prop.SetActive(false);
    ground.Destroy();
    Step();
    EXPECT_FALSE(cast(20.0f));
}

TEST_F(PhysicsTest, ARayMeetsABoxOnItsFaceAndNotShortOfIt) {
    Spawn(R"({"position": [0, 2, 0], "BoxCollider": {}})");
    // Each distance is from the ray's origin to the face of a unit box centred at a height of 2:
    // 50 - 2.5 = 47.5 from above, and 20 - 0.5 = 19.5 from the side. The third ray comes down
    // close to a corner, where a rounded or shrunken box would show.
    const std::pair<Ray, float> cases[] = {{{{0.0f, 50.0f, 0.2f}, -k_up}, 47.5f},
                                           {{{0.3f, 10.0f, 0.2f}, -k_up}, 7.5f},
                                           {{{0.45f, 3.0f, -0.4f}, -k_up}, 0.5f},
                                           {{{-20.0f, 2.2f, 0.1f}, k_right}, 19.5f}};
    for (const auto& [ray, distance] : cases) {
        EXPECT_NEAR(PhysicsWorld::Current().Raycast(ray, 100.0f).value().distance, distance, 1e-3f) << ray.origin.x;
    }
}

TEST_F(PhysicsTest, ACarSettlesOnItsWheelsHigherWithLongerSprings) {
    SpawnGround();
    const PhysicsBody& car =
        SpawnBody(R"({"position": [0, 0.6, 0], "rotation": [3, 0, 4], "PhysicsBody": {"m_mass": 900},
        "BoxCollider": {"m_size": [1, 0.3, 1.8]}, "children": [
        {"position": [-0.5, 0, 0.6], "WheelCollider": {}}, {"position": [0.5, 0, 0.6], "WheelCollider": {}},
        {"position": [-0.5, 0, -0.6], "WheelCollider": {}}, {"position": [0.5, 0, -0.6], "WheelCollider": {}}]})");
    const auto wheels = car.GetComponentsInChildren<WheelCollider>();
    constexpr float k_sag = 0.062f;
    for (const float travel : {0.2f, 0.4f}) {
        for (WheelCollider* wheel : wheels) wheel->SetSuspensionDistance(travel);
        RunFor(4.0);
        // A wheel's centre rests at 0.2, the spring's travel is added, and the load takes the same
        // sag off both: 0.338 for a travel of 0.2 and 0.538 for 0.4.
        EXPECT_NEAR(car.GetTransform().Position().y, 0.2f + travel - k_sag, 0.01f);
        EXPECT_LT(glm::length(car.Velocity()) + glm::length(car.AngularVelocity()), 0.02f);
        for (const WheelCollider* wheel : wheels) EXPECT_NEAR(wheel->WheelPosition().y, 0.2f, 0.01f);
    }
}

}  // namespace
