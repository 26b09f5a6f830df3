/*
 * Steps particle systems and a trail through simulated time and checks what is still alive, where
 * it is and which objects it reports hitting. The particle cases build a scene with At, start it
 * through Play or playOnEnable, advance it with RunFrames or RunSeconds, then read counts, bounds
 * or logs. HitLog and CollisionLog sit on the emitter's own object and collect hits as they are
 * told. The details of single particles can be read only during such a report, so CollisionLog
 * copies them there and then.
 */
#include "RenderTest.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace platform {
namespace {

// Keeps one entry per report and drops no repeats, so tests can check both how often and in what
// order objects were struck.
struct HitLog : Component {
    std::vector<Ref<Object>> hits;

    void OnParticleHit(Object& other) override { hits.emplace_back(other); }
};

/// Keeps what the system says of each particle's hit while it is told.
struct CollisionLog : Component {
    Ref<ParticleSystem> system;
    std::vector<ParticleCollision> records;
    std::vector<ParticleCollision> scratch;

    void OnParticleHit(Object& other) override {
        system->CollisionsWith(other, scratch);
        // The whole of scratch is appended at each report, so it must hold that report's hits
        // alone; leftovers from an earlier one would push the total past the number of particles
        // fired.
        records.insert(records.end(), scratch.begin(), scratch.end());
    }
};

using ParticleSystemTest = RenderTest;
using TrailTest = RenderTest;

TEST_F(ParticleSystemTest, BurstPlaysOnceWithTheSystemsBelowIt) {
    Object& effect = At({});
    auto& flash = effect.Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .bursts = {{0, 5}}, .lifetime = {0.3f}});
    auto& smoke = effect.AddChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.duration = 1, .bursts = {{0.5f, 50}}, .maxParticles = 20});
    // Neither system sets playOnEnable, so a frame passes with nothing started until Play is
    // called.
    RunFrames();
    EXPECT_FALSE(flash.IsPlaying());

    flash.Play();
    RunSeconds(0.2f);
    EXPECT_EQ(flash.ParticleCount(), 5);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    // At 0.7 s the five flash particles are past their 0.3 s lifetime, while the burst of 50 due
    // at 0.5 s has been cut to the cap of 20. The parent still counts as playing because the
    // system below it does.
    RunSeconds(0.5f);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_EQ(smoke.ParticleCount(), 20);
    EXPECT_TRUE(flash.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(flash.IsPlaying());

    // The second Play comes a frame after the first and keeps the particles already alive, so the
    // count goes from 5 to 10.
    for (const int count : {5, 10}) {
        flash.Play();
        RunFrames();
        EXPECT_EQ(flash.ParticleCount(), count);
    }
}

TEST_F(ParticleSystemTest, StreamKeepsItsRateAndOutlivesStopButNotDeactivation) {
    // One second covers four loops of 0.25 s, and the lifetime of 5 s outlasts the whole test, so
    // 100 per second leaves about 100 alive and none expire after Stop.
    auto& stream = At({}).Add<ParticleSystem>(ParticleSettings{
        .duration = 0.25f, .loop = true, .playOnEnable = true, .rate = 100, .lifetime = {5}});
    RunSeconds(1);
    EXPECT_NEAR(stream.ParticleCount(), 100, 1);

    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying());
    RunSeconds(1);
    EXPECT_NEAR(stream.ParticleCount(), 100, 1);

    stream.Owner().SetActive(false);
    stream.Owner().SetActive(true);
    EXPECT_EQ(stream.ParticleCount(), 0);
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject) {
    for (const auto space : {ParticleSettings::Space::World, ParticleSettings::Space::Local}) {
        auto& shot = At({}, Euler(0, 90, 0))
                         .Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                                               .bursts = {{0, 1}},
                                                               .coneAngle = 0,
                                                               .space = space,
                                                               .lifetime = {2},
                                                               .speed = {10},
                                                               .gravity = 1});
        // The particle has to be emitted before the object moves, or both spaces would start from
        // the new place and give the same result.
        RunFrames();
        shot.Owner().Move({0, 0, 30});
        RunSeconds(1);
        // The turn of 90 degrees sends the particle along +x: 10 units in one second, with a fall
        // of about 9.8 / 2 = 4.9. Only a local particle also takes on the 30 units of the move.
        const float z = space == ParticleSettings::Space::Local ? 30 : 0;
        EXPECT_THAT(shot.WorldBounds().Centre(), IsNear(Vec3{10, -4.9f, z}, 0.2f));
    }
}

TEST_F(ParticleSystemTest, HitsCountOncePerFrameAndObjectAndHeedTheMask) {
    Object& car = At({0, 0, 5});
    car.Add<Body>().SetKinematic(true);
    car.AddChild("Door").Add<BoxCollider>(Vec3{10, 10, 0.1f});
    // Stands between the emitter and the car, on a layer outside the mask, so heeding it would
    // stop the flame at z = 2.
    Object& unheeded = At({0, 0, 2});
    unheeded.SetLayer(4);
    unheeded.Add<BoxCollider>(Vec3{10, 10, 0.1f});

    auto& flame = At({}).Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                              .bursts = {{0, 10}},
                                                              .coneAngle = 0,
                                                              .speed = {40},
                                                              .collisionMask = MaskOf(0)});
    const HitLog& heard = flame.Owner().Add<HitLog>();
    flame.Play();
    RunFrames(2);
    flame.Stop();
    RunSeconds(0.3f);
    // The collider belongs to the door, but the hit names the car, which carries the body. Ten
    // particles arriving together make one entry.
    EXPECT_THAT(heard.hits, testing::ElementsAre(&car));
    EXPECT_EQ(flame.ParticleCount(), 0);

    flame.settings.bounce = 0.5f;
    flame.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(heard.hits.size(), 2u);
    // The face at 4.95 is reached after about 0.12 s; the way back at half speed, 20 for some 0.38
    // s, ends near -2.6, within the tolerance.
    EXPECT_NEAR(flame.WorldBounds().Centre().z, -2.2f, 0.5f);
}

TEST_F(ParticleSystemTest, EachParticlesHitIsToldWithItsColliderAndPointOnlyDuringTheReport) {
    Object& car = At({0, 0, 5});
    car.Add<Body>().SetKinematic(true);
    // The door covers x from -5 to -1 with its face at z = 4.95, the bonnet x from 1 to 5 at 5.95.
    // The gap between them lets particles through to the wall at 7.95.
    Object& door = car.AddChild("Door", {-3, 0, 0});
    const auto& doorPanel = door.Add<BoxCollider>(Vec3{4, 10, 0.1f});
    const auto& bonnet = car.AddChild("Bonnet", {3, 0, 1}).Add<BoxCollider>(Vec3{4, 10, 0.1f});
    Object& wall = At({0, 0, 8});
    wall.Add<BoxCollider>(Vec3{40, 40, 0.1f});

    auto& spray = At({}).Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                              .bursts = {{0, 30}},
                                                              .shape = ParticleSettings::Shape::Box,
                                                              .boxSize = {10, 0, 0},
                                                              .speed = {40},
                                                              .collisionMask = MaskOf(0)});
    auto& log = spray.Owner().Add<CollisionLog>();
    // Must be set before the first hit, since the log asks this system for its records.
    log.system = spray;
    const HitLog& heard = spray.Owner().Add<HitLog>();
    spray.Play();
    RunSeconds(0.3f);

    // Most of the spray strikes the car's two panels, in two frames, and the rest the wall behind.
    EXPECT_THAT(heard.hits, testing::ElementsAre(&car, &car, &wall));
    std::vector<ParticleCollision> outside;
    EXPECT_EQ(spray.CollisionsWith(car, outside), 0);
    int onDoor = 0;
    int onBonnet = 0;
    int onWall = 0;
    for (const ParticleCollision& hit : log.records) {
        EXPECT_NEAR(hit.velocity.z, 40, 0.1f);
        if (hit.object == &car) {
            EXPECT_TRUE(hit.collider == &doorPanel || hit.collider == &bonnet);
            const bool isDoor = hit.collider == &doorPanel;
            (isDoor ? onDoor : onBonnet) += 1;
            EXPECT_NEAR(hit.intersection.z, isDoor ? 4.95f : 5.95f, 0.01f);
            EXPECT_EQ(hit.intersection.x < -1, isDoor);
            EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
        } else {
            ++onWall;
            EXPECT_NEAR(hit.intersection.z, 7.95f, 0.01f);
        }
    }
    // Every particle is recorded exactly once, though the car is reported in two separate frames.
    EXPECT_EQ(onDoor + onBonnet + onWall, 30);
    EXPECT_GT(onDoor, 5);
    EXPECT_GT(onBonnet, 5);
    EXPECT_GT(onWall, 0);
}

TEST_F(TrailTest, CoversTheRecentPathUntilCleared) {
    auto& trail = At({}).Add<TrailRenderer>();
    trail.seconds = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        trail.Owner().Move({0.2f, 0, 0});
        RunFrames();
    }
    // The path is 60 steps of 0.2, ending at x = 12; half a second is the last 30 frames, which
    // begin near 6.
    EXPECT_NEAR(trail.WorldBounds().min.x, 6, 0.5f);
    EXPECT_NEAR(trail.WorldBounds().max.x, 12, 0.2f);

    trail.Owner().SetPosition({100, 0, 0});
    // Clearing after the jump matters: points left from the old path would keep the minimum near
    // 12 or below.
    trail.Clear();
    RunFrames(2);
    EXPECT_GT(trail.WorldBounds().min.x, 99);
}

}  // namespace
}  // namespace platform
