/*
 * Checks breakable props from first touch to cleared debris. SpawnProp builds a cube with a whole,
 * a damaged and a debris part, Hit runs a box into it at a chosen speed, and the tests then read
 * the prop's state, its visible parts and their motion. Later tests put the shipped props through
 * the same blow and let a car meet props in a real race.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "presentation/StagedRace.h"
#include "presentation/props/PropController.h"
#include "presentation/sound/SoundTest.h"
#include "support/EngineTest.h"

namespace {

class PropTest : public EngineTest {
protected:
    // The floor's top is at y = 0. The Puff effect is written here so that a prop spawned later
    // can find it by name.
    PropTest() {
        Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"m_size": [400, 1, 400]}})");
        WriteAsset("resources/Puff.json", R"({"ParticleSystem": {"m_rateOverTime": 100}})");
    }

    /// A metre cube at the origin.
    PropController& SpawnProp(std::string_view a_settings, std::string_view a_collider = "{}") {
        // The settings are pasted in after a comma, so they must hold at least one member and end
        // without a comma. The collider is a whole JSON object. The cube's centre at 0.51 leaves
        // it a centimetre above the floor.
        return *Spawn(
                    R"({"PropController": {"m_master": "Master", "m_masterDamaged": "Stump", "m_debrisGroup": "Debris", )" +
                    std::string(a_settings) + R"(}, "children": [
            {"name": "Master", "position": [0, 0.51, 0], "PhysicsBody": {}, "MeshRenderer": {}, "BoxCollider": )" +
                    std::string(a_collider) + R"(},
            {"name": "Stump"},
            {"name": "Debris", "children": [{"name": "Piece", "position": [3, 1, 0], "PhysicsBody": {}}]}]})")
                    .GetComponent<PropController>();
    }
    static SceneObject& Part(const PropController& a_prop, std::string_view a_path) {
        return *a_prop.Object().FindChild(a_path);
    }
    // Steps by the physics interval, so that one step is one physics tick.
    void FixedSteps(int a_count) { Step(a_count, Time::k_fixedDelta); }

    /// Drives a box along z until its nose is just inside a metre cube at the origin, and takes it away.
    void Hit(float a_speed, std::string_view a_layer = "Car", float a_noseTo = -0.4f) {
        SceneObject& car = Spawn(R"({"layer": ")" + std::string(a_layer) + R"(", "PhysicsBody": {"m_kinematic": true},
                                     "BoxCollider": {"m_center": [0, 0.4, -0.9], "m_size": [1, 0.6, 1.8]}})");
        // The box reaches from z = -1.8 to 0 in its own space, so its position is that of its
        // nose. It starts 20 ticks' travel away and stops with the nose at a_noseTo, by default
        // 0.1 m past the cube's face at -0.5. The speed comes solely from the distance between one
        // tick's position and the next.
        for (int steps = 20; steps >= 0; --steps) {
            car.GetTransform().SetPosition(k_forward *
                                           (a_noseTo - a_speed * Time::k_fixedDelta * static_cast<float>(steps)));
            FixedSteps(1);
        }
        FixedSteps(1);
        car.Destroy();
    }
};

TEST_F(PropTest, BreaksOnlyAtAHardHitOrATriggerFromTheCarsLayer) {
    // The rows at 9.9 and 10.1 enclose the speed limit for a break. The wrong layer does nothing
    // even at 20, while a trigger breaks at a mere 1.
    const struct {
        float speed;
        const char* layer;
        const char* collider;
        bool breaks;
    } cases[] = {{9.9f, "Car", "{}", false},
                 {10.1f, "Car", "{}", true},
                 {20.0f, "Default", "{}", false},
                 {1.0f, "Car", R"({"m_isTrigger": true})", true}};
    for (const auto& [speed, layer, collider, breaks] : cases) {
        const PropController& prop = SpawnProp(R"("m_physicsMode": "KinematicUntilContact")", collider);
        Hit(speed, layer);
        EXPECT_EQ(prop.IsBroken(), breaks) << speed;
        EXPECT_EQ(Part(prop, "Master").GetComponent<MeshRenderer>()->IsEnabled(), !breaks);
        EXPECT_EQ(Part(prop, "Stump").IsActiveSelf(), breaks);
        EXPECT_EQ(Part(prop, "Debris/Piece").IsActiveSelf(), breaks);
        prop.Object().Destroy();
        Step();
    }
    // The list of instances is shared by all props, so each destroyed one must have taken itself
    // off it.
    EXPECT_TRUE(PropController::Instances().empty());
}

TEST_F(PropTest, IsPrimedThenThrowsItsDebrisThenClearsItAndCanBeReset) {
    PropController& prop = SpawnProp(R"("m_physicsMode": "Kinematic", "m_breakDelay": 0.5, "m_disableDebrisDelay": 3,
        "m_applyForceToDebrisObjects": true, "m_particleEffects": [{"m_particleEffectName": "Puff", "m_emitMode": "WhilePrimed"}])");
    const auto& fuse = *Part(prop, "Puff").GetComponent<ParticleSystem>();
    const SceneObject& piece = Part(prop, "Debris/Piece");
    EXPECT_FALSE(fuse.IsPlaying());
    Hit(15.0f);
    // Twenty ticks are still within the half-second delay, and the six that follow carry the prop
    // past it.
    FixedSteps(20);
    EXPECT_TRUE(prop.IsPrimed() && fuse.IsPlaying() && !prop.IsBroken());
    // A kinematic prop must not be pushed by the blow while it waits to break.
    EXPECT_EQ(Part(prop, "Master").GetTransform().Position(), Vec3(0.0f, 0.51f, 0.0f));

    FixedSteps(6);
    ASSERT_TRUE(prop.IsBroken());
    EXPECT_FALSE(fuse.IsPlaying());
    const Vec3 velocity = piece.GetComponent<PhysicsBody>()->Velocity();
    EXPECT_NEAR(velocity.z, 1.25f, 0.25f);
    EXPECT_GT(velocity.y, 2.0f);
    // The two runs enclose the debris delay of 3 seconds: the piece is still there after 2.8 and
    // gone after 3.1.
    RunFor(2.8);
    EXPECT_TRUE(piece.IsActiveSelf());
    RunFor(0.3);
    EXPECT_FALSE(piece.IsActiveSelf());

    prop.ResetProp();
    EXPECT_NEAR(glm::distance(piece.GetTransform().Position(), Vec3(3.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(prop.IsBroken() || Part(prop, "Stump").IsActiveSelf());
    // A reset must also make the prop ready to be hit again, not just put its parts back.
    Hit(15.0f);
    EXPECT_TRUE(prop.IsPrimed());
}

TEST_F(PropTest, SoundsAtMostOnceInFiveSeconds) {
    const AudioManager& audio = SpawnAudioManager();
    SpawnProp(R"("m_physicsMode": "Kinematic", "m_breakable": false, "m_soundClip": "ImpactWood")");
    // The hit at 2 is too soon after the start and stays silent. The one at 6 sounds, the one at
    // 10 comes only 4 seconds later and is silent, and the one at 12 sounds again.
    for (const auto& [time, sounds] : {std::pair{2.0, false}, {6.0, true}, {10.0, false}, {12.0, true}}) {
        // Each hit takes time itself, so the wait is worked out from the clock to reach the listed
        // moment.
        RunFor(time - Time::Scaled());
        Hit(5.0f);
        const auto sources = SourcesPlaying(audio, "ImpactWood");
        ASSERT_EQ(sources.size(), sounds ? 1u : 0u) << time;
        if (sounds) EXPECT_EQ(sources[0]->Volume(), 0.55f);
    }
}

TEST_F(PropTest, AStaticPropHangsUntilTouchedAndThenFalls) {
    const PropController& prop = SpawnProp(R"("m_physicsMode": "StaticUntilContact")");
    Transform& master = Part(prop, "Master").GetTransform();
    // Raised to 1.0, the cube spans 0.5 to 1.5 and clears the floor, yet the box, whose top is at
    // 0.7, still touches it. Once fallen, its centre rests at half its height, 0.5.
    master.SetPosition({0.0f, 1.0f, 0.0f});
    RunFor(1.0);
    EXPECT_NEAR(master.Position().y, 1.0f, 1e-5f);
    Hit(2.0f);
    RunFor(2.0);
    EXPECT_NEAR(master.Position().y, 0.5f, 0.02f);
    EXPECT_FALSE(prop.IsBroken());
}

TEST_F(PropTest, AMissingEffectIsReportedAndSkipped) {
    const PropController& prop = SpawnProp(R"("m_particleEffects": [{"m_particleEffectName": "Nothing"}])");
    EXPECT_TRUE(m_log.Take("Nothing"));
    Hit(15.0f);
    EXPECT_TRUE(prop.IsBroken());
}

TEST_F(PropTest, EveryShippedPropStandsStillUntilHitAndThenFliesAndLands) {
    // The folder is listed at run time, so a newly added prop is tested without a change here.
    for (const std::string& address : Assets::List("props", ".json")) {
        SceneObject& prop = Assets::Require<Template>(address)->Instantiate();
        RunFor(1.0);
        EXPECT_LT(glm::length(prop.GetTransform().Position()), 0.02f) << address;
        // Shipped props differ in size, so the nose goes on to the origin, where the prop stands,
        // and not just to the face of a metre cube.
        Hit(15.0f, "Car", 0.0f);
        RunFor(8.0);
        for (const MeshRenderer* part : prop.GetComponentsInChildren<MeshRenderer>()) {
            // Parts that are switched off, such as the whole prop after a break, have no landing
            // place to check.
            if (!part->IsEnabled()) continue;
            const Vec3 place = part->GetTransform().Position();
            EXPECT_GT(place.z, 1.0f) << address << ' ' << part->Name();
            // Allows heights from -0.1 to 0.8, which fits pieces lying on the floor in whatever
            // way they land.
            EXPECT_NEAR(place.y, 0.35f, 0.45f) << address << ' ' << part->Name();
        }
        prop.Destroy();
    }
}

using PropsInARace = StagedRace;

TEST_F(PropsInARace, TheCarSmashesACrateOnTheRoadAndThePiecesLandOnTheGround) {
    StartRace("CloverRun");
    const Vec3 place = m_manager.CurrentTrack()->GetPositionFromTrackDistance(20.0f);
    SceneObject& crate = Assets::Require<Template>("props/Crate")->Root().Instantiate(place, {});
    DriveUntil([this] { return Car().RaceTimer() > 8.0f; });
    EXPECT_TRUE(crate.GetComponent<PropController>()->IsBroken());
    EXPECT_TRUE(m_log.Take("Collision Prop: Crate"));
    for (const auto& piece : crate.FindChild("Debris")->Children()) {
        // Heights are compared with the road at the crate's place, as the ground there need not be
        // at zero.
        EXPECT_NEAR(piece->GetTransform().Position().y, place.y, 1.5f) << piece->Name();
    }
}

TEST_F(PropsInARace, ACarThatSpinsOutFlatOutBreaksThePropsByTheCorners) {
    StartRace("RedMesa");
    // The condition is never met, so the drive runs to its own end with the throttle policy flat
    // out. Which prop breaks is left open; one is enough.
    DriveUntil([] { return false; }, ThrottlePolicy::FlatOut());
    EXPECT_TRUE(m_log.Take("Collision Prop: "));
    const auto props = Scenes::Current().FindComponents<PropController>();
    EXPECT_GT(std::ranges::count_if(props, &PropController::IsBroken), 0);
}

}  // namespace
