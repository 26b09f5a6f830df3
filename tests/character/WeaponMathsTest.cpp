/*
 * Checks the arithmetic of a grenade's arc and of a laser's length without the city, with numbers
 * that can be worked out by hand.
 */
#include "character/projectiles/GrenadePath.h"
#include "character/special/LaserController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "support/WorldTest.h"

namespace {

using namespace Corvane;

// Thrown at speed 10 and 30 degrees, it moves 8.66 along and 5 up in a second. The first half
// second adds 4.33 and 2.5, giving a height of 3.5. Only then does the pull of 8 cut the climb
// from 5 to 1, so the next step adds 0.5 and ends at 4.
TEST(GrenadePath, MovesBeforeItFalls) {
    std::array<Vec3, 8> arc;
    ASSERT_EQ(GrenadePath::Calculate({0, 1, 0}, 90, 30, 10, {8, 1}, arc, 0.5f), 3);
    EXPECT_THAT(arc[1], IsNear(Vec3{4.33f, 3.5f, 0}, 0.01f));
    EXPECT_THAT(arc[2], IsNear(Vec3{8.66f, 4, 0}, 0.01f));
    // Measured from the last point back to the first, so the heading of 90 comes out as -90.
    EXPECT_NEAR(GrenadePath::AngleOfVector(arc[0] - arc[2]), -90, 0.01f);
}

// The starting point counts as one, so no time or no speed still gives 1, while a buffer without
// room gives 0. Thrown up at 8 against a pull of 8, the speed is 4 after one step and 0 after two,
// which makes three points.
TEST(GrenadePath, EndsWithItsTimeItsBufferOrItsSpeed) {
    struct Case {
        float speed;
        float seconds;
        std::size_t room;
        int points;
    };
    // The last is thrown straight up, and stands still after two steps.
    for (const auto& [speed, seconds, room, points] :
         {Case{5, 9, 0, 0}, {5, 0, 8, 1}, {0, 9, 8, 1}, {5, 9, 4, 4}, {8, 9, 8, 3}}) {
        std::vector<Vec3> arc(room);
        EXPECT_EQ(GrenadePath::Calculate(Vec3{0}, 0, 90, speed, {8, seconds}, arc, 0.5f), points);
    }
}

using LaserControllerTest = WorldTest;

TEST_F(LaserControllerTest, StretchesAsFarAsWhatItMeetsAndMarksTheSpot) {
    Object& wall = Build([](Object& root) { root.Add<BoxCollider>(Vec3{2}); });
    // The flat controller works in the x-y plane, however far from it it stands.
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat);
        Object& laser = Build([flat](Object& root) {
            root.SetWorldPose({{0, 0, flat ? 30 : 0}, Euler(0, 90, 0)});
            LaserController& controller =
                flat ? root.Add<LaserController2D>() : root.Add<LaserController>();
            controller.OvarAll_Size = 2;
            controller.laser_add = root.Add<ParticleSystem>().Owner();
            controller.hit_effect = {"Scorch", [](Object&) {}};
        });
        const ParticleSettings& beam = laser.Get<ParticleSystem>()->settings;

        wall.SetPosition({102, 0, 0});
        RunFrames();
        // The product is the beam's length divided by OvarAll_Size. The box reaches one unit
        // towards the laser from its centre, so here its face is 101 away and out of reach, and 50
        // stands for a beam of 100. With the box at 21 the beam is 20 long and the product is 10.
        EXPECT_NEAR(beam.size * beam.lengthScale, 50, 0.01f);
        EXPECT_FALSE(FindByName("Scorch"));

        wall.SetPosition({21, 0, 0});
        RunFrames();
        EXPECT_NEAR(beam.size * beam.lengthScale, 10, 0.01f);
        const Ref<Object> scorch = FindByName("Scorch");
        ASSERT_TRUE(scorch);
        EXPECT_NEAR(scorch->Position().x, 20, 0.01f);
        // Removed so that the second controller cannot pass, or fail, on a mark left by the first.
        scorch->DestroyNow();
        laser.DestroyNow();
    }
}

}  // namespace
