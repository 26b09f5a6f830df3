/*
 * Plays through the city's surroundings: the sky over a day, props hit by a car, the first pistol
 * and the save points, and the limit of the sea. The tests enter the city first, then move the
 * player or add objects, and let frames or seconds run before they look at the result. The prop
 * test joins the city plan to the live scene: one helper finds the object that stands for a
 * planned prop, the other counts the triangles still drawn.
 */
#include "content/city/plan/Plan.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/pickups/Item.h"
#include "game/world/SkyCycle.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "playthroughs/Playthrough.h"
#include "population/roads/TrafficLight.h"

namespace {

using namespace Corvane;
using namespace content;

// A plain mean of the channels, good enough for comparing one colour of the scene with another.
float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

TEST_F(Playthrough, DayAndNight) {
    EnterCity();
    SkyCycle& sky = *FindByType<SkyCycle>();
    const Environment& air = Environment::Current();
    // The clock is in minutes, so 19.2 means 1152, and a wait ends within one minute of it.
    // Waiting for 6.5 after 23 relies on the clock starting again at midnight.
    const auto waitUntil = [&](float hour) {
        return RunUntil([&] { return std::abs(sky.smoothMin - hour * 60) < 1; }, 400);
    };
    // The tilt looks the way the light travels, so it is negated: a positive y then means a sun
    // above the horizon.
    const auto towardsSun = [&] { return -sky.sunTilt->Forward(); };
    const auto lampsAreLit = [] { return static_cast<bool>(FindByName("Street lights")); };
    // A whole day in a minute and a half.
    sky.secondsPerMinute /= 10;

    EXPECT_GT(towardsSun().y, 0.7f);
    EXPECT_FALSE(lampsAreLit());
    // A copy, because the environment behind the reference changes with the hour.
    const Color noonHaze = air.hazeColor;

    ASSERT_TRUE(waitUntil(19.2f));
    Photograph("dusk");
    EXPECT_LT(towardsSun().x, -0.9f) << "The sun sets in the west";
    EXPECT_GT(air.hazeColor.r, air.hazeColor.b + 0.2f);

    ASSERT_TRUE(waitUntil(23));
    Photograph("night");
    EXPECT_FALSE(sky.sunTilt->IsActive());
    EXPECT_TRUE(sky.moonTilt->IsActive() && sky.stars->IsActive() && lampsAreLit());
    // The sun's light has to shine along the moon's direction now, although the sun's own tilt is
    // inactive.
    EXPECT_THAT(sky.lightSun->Owner().Forward(), IsNear(sky.moonTilt->Forward(), 0.01f));
    // An empty list would let the loops over the windows pass without checking anything.
    ASSERT_FALSE(sky.builds.empty());
    for (const MaterialPtr& windows : sky.builds) EXPECT_EQ(windows->emission, 1);
    EXPECT_LT(Brightness(air.hazeColor), Brightness(noonHaze) / 2);
    EXPECT_GT(Brightness(air.skyLight), 0.35f) << "The streets must stay easy to read";

    ASSERT_TRUE(waitUntil(6.5f));
    EXPECT_GT(towardsSun().x, 0.7f) << "The sun rises in the east";
    EXPECT_FALSE(sky.moonTilt->IsActive() || sky.stars->IsActive() || lampsAreLit());

    ASSERT_TRUE(waitUntil(11));
    // Closes the circle: the haze must return to the colour recorded before the night, not merely
    // grow lighter.
    EXPECT_NEAR(Brightness(air.hazeColor), Brightness(noonHaze), 0.001f);
    for (const MaterialPtr& windows : sky.builds) EXPECT_EQ(windows->emission, 0);
}

/// The nearest one to the junction east of home.
Ref<Object> FindProp(city::PropKind kind) {
    constexpr Vec3 kJunction{-96, 0, 0};
    // Props of another kind count as 1e9 metres away and so lose to a prop of the wanted kind. The
    // plan must hold at least one of that kind.
    const city::Prop prop = std::ranges::min(city::CityPlan().props, {}, [&](const city::Prop& p) {
        return p.kind == kind ? Distance(p.position, kJunction) : 1e9f;
    });
    // The plan and the scene are matched by position, to within a centimetre. Without a match the
    // reference comes back empty.
    for (Object* object : FindByName("Props")->Children()) {
        if (Distance(object->Position(), prop.position) < 0.01f) return object;
    }
    return {};
}

// A triangle counts only if its first two indices differ. A prop taken out of a batch therefore
// lowers the count when its triangles are collapsed, even if the index list keeps its length: 4 5
// 6 7 7 7 counts as one.
int DrawnPropTriangles() {
    int count = 0;
    for (const auto& batch : FindByName("Prop batches")->GetAllInChildren<MeshRenderer>()) {
        const std::vector<std::uint32_t>& indices = batch->SharedMesh()->indices;
        for (size_t i = 0; i < indices.size(); i += 3) count += indices[i] != indices[i + 1];
    }
    return count;
}

TEST_F(Playthrough, AVehicleBreaksPropsAndFellsTrees) {
    constexpr float kSpeed = 25;
    EnterCity();
    for (const auto kind :
         {city::PropKind::StreetLamp, city::PropKind::TrafficLight, city::PropKind::RoundTree}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Ref<Object> prop = FindProp(kind);
        const Vec3 foot = prop->Position();
        player.PlaceAt({foot + kRight * 0.9f});
        RunFrames(5);
        ASSERT_FALSE(prop->FindChild("Piece")) << "People break nothing";
        // Out of the car's path, since it comes straight along z through the foot of the prop.
        player.PlaceAt({foot + kRight * 2.5f});
        const int drawn = DrawnPropTriangles();

        Object& car = Object::Create("Car");
        car.SetTag(tags::kVehicle);
        car.SetLayer(layers::kVehicles);
        car.SetPosition(foot + Vec3{0, 0.8f, -3});
        car.Add<BoxCollider>(Vec3{1.6f, 1, 2});
        Body& body = car.Add<Body>();
        body.SetMass(1200);
        // Without gravity the car keeps its height and its speed, so what it loses is lost to the
        // prop.
        body.SetGravity(false);
        body.SetVelocity(kForward * kSpeed);
        RunFrames(10);
        EXPECT_GT(body.Velocity().z, kSpeed * 0.8f) << "The post gives way before it is touched";
        EXPECT_LT(DrawnPropTriangles(), drawn);
        // The car goes before the piece settles, so that it cannot hold the piece up or push it
        // about.
        car.Destroy();

        RunSeconds(4);
        const Ref<Object> post = prop->FindChild("Piece");
        ASSERT_TRUE(post);
        EXPECT_LT(post->Up().y, 0.8f) << "It still stands";
        EXPECT_GT(post->Position().y, -1) << "It fell through the ground";
        EXPECT_FALSE(prop->GetInChildren<TrafficLight>());
    }
}

TEST_F(Playthrough, ThePistolAtHomeAndEverySavePointCanBeUsed) {
    EnterCity();
    const size_t items = FindAllByType<Item>().size();
    player.WalkTo(places::kFirstPistol);
    RunFrames(2);
    EXPECT_EQ(FindAllByType<Item>().size(), items - 1);

    for (const places::SavePoint& point : places::kSavePoints) {
        // The distance from the start of the array is the index, and the hub keeps its saves in
        // the same order.
        const int number = static_cast<int>(&point - places::kSavePoints);
        EXPECT_TRUE(Minimap::Inst()->IconOf(GameManager::instance->saves.at(number)));
        player.PlaceAt(point.marker);
        RunSeconds(5);
        EXPECT_THAT(player.Position(), IsNear(point.respawn.position, 0.2f)) << number;
    }
}

TEST_F(Playthrough, TheEdgeOfTheWorldHoldsASwimmer) {
    EnterCity();
    for (city::Compass side : city::kCompass) {
        const Vec3 outwards = city::AtHeight(city::DirectionOf(side), 0);
        // Two metres inside the limit and facing out, so five seconds of swimming must end against
        // it.
        player.PlaceAt(
            {outwards * (city::kSeaReach - 2) + kUp * city::kSeaLevel, city::YawOf(side)});
        player.Hold({Key::W}, 5);
        // The projection on the outward direction measures only how far out he is, whatever his
        // drift along the edge.
        EXPECT_NEAR(Dot(player.Position(), outwards), city::kSeaReach, 0.2f);
        EXPECT_NEAR(player.Position().y, city::kSeaLevel, 2);
    }
}

}  // namespace
