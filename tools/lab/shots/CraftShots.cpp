// The helicopter, the tanks and the boats: parked, in use, and wrecked.

#include "content/vehicles/Craft.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/tank/Tank.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

// For a key that is pressed on its own. Where a key must stay down across later steps or pictures,
// the scenes call InputFeed::KeyDown themselves.
void Hold(Studio& studio, Key key, float seconds) {
    InputFeed::KeyDown(key);
    studio.RunSeconds(seconds);
    InputFeed::KeyUp(key);
}

// A short press of F, then two seconds for getting in to finish. The hero must already stand
// beside the craft, and callers rely on being aboard when this returns.
void Board(Studio& studio) {
    Hold(studio, Key::F, 0.1f);
    studio.RunSeconds(2);
}

/// A touch on the screen brings out the controls for thumbs.
void ShootForThumbs(Studio& studio, std::string_view name) {
    // A touch half way across and at 0.83 of the height: (427, 398) on a screen of 854 by 480. A
    // frame runs while the finger is down so that the game sees the touch, and another after it
    // has lifted.
    InputFeed::TouchDown(0, Vec2{Screen::Size()} * Vec2{0.5f, 0.83f});
    studio.RunFrames();
    InputFeed::TouchUp(0);
    studio.RunFrames();
    studio.Shoot(name);
}

// `from` is in the vehicle's own frame, so the same side of the craft is seen wherever it has
// moved or turned.
void ShootModel(Studio& studio, std::string_view name, const Object& vehicle, Vec3 from) {
    studio.ShootFrom(name, vehicle.ToWorldPoint(from), vehicle.Position() + kUp * 1.3f, 42);
}

void ShootHelicopter(Studio& studio) {
    const StatesManager& hero = EnterCity(studio);
    // Beside the helicopter rather than in it, so that the next picture shows the offer to board.
    PlaceHero(studio, {places::kHelipad.position + Vec3{-2.4f, 0, 0}, 60});
    studio.Shoot("craft-helicopter-offer");
    Board(studio);
    // Holds only after Board: the hero then hangs below the craft, whose root is the craft itself.
    // Taken earlier, it would be the root of the hero on foot.
    Object& helicopter = hero.Owner().Root();
    ShootModel(studio, "craft-helicopter", helicopter, {8, 3.5f, 7});
    Hold(studio, Key::Space, 2.6f);
    studio.Shoot("craft-helicopter-lifting");
    // Together with the 2.6 seconds above this makes 3.6 seconds of lift, split so that a picture
    // can be taken on the way up.
    Hold(studio, Key::Space, 1);
    Hold(studio, Key::Q, 0.6f);
    studio.RunSeconds(3);
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(4);
    // W is still down when A joins it, so the picture shows a turn in forward flight.
    InputFeed::KeyDown(Key::A);
    studio.RunSeconds(0.8f);
    ShootForThumbs(studio, "craft-helicopter-flying");
}

void ShootTank(Studio& studio) {
    // Set before EnterCity, so that the city is entered with the flag already in the profile.
    // ShootTankHud keeps the same order.
    save::kTank.Set(true);
    const StatesManager& hero = EnterCity(studio);
    PlaceHero(studio, {places::kHomeTank.position + Vec3{3, 0, 0}, 270});
    Board(studio);
    Object& tank = hero.Owner().Root();
    ShootModel(studio, "craft-tank", tank, {-5, 4, 9});
    // Moves the tank, with the hero aboard, to another part of the city for the firing pictures.
    // It keeps its own height, so that it stays on the ground if the two places are level.
    tank.SetWorldPose({{288, tank.Position().y, 262}, Euler(0, 6, 0)});
    Hold(studio, Key::W, 2);
    Hold(studio, Key::MouseLeft, 0.35f);
    studio.Shoot("craft-tank-firing");
    studio.RunSeconds(2);
    ShootForThumbs(studio, "craft-tank-thumbs");
    Hold(studio, Key::MouseRight, 1.5f);
    studio.Shoot("craft-tank-zoom");
}

void ShootBoat(Studio& studio) {
    const StatesManager& hero = EnterCity(studio);
    PlaceHero(studio, {{5.2f, city::kLandHeight, -472}, 90});
    Board(studio);
    const Object& boat = hero.Owner().Root();
    ShootModel(studio, "craft-boat", boat, {-6, 3.5f, 7});
    // Held through the run, the turn and both pictures, so that the boat is still under way when
    // its wake is shown.
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(6);
    Hold(studio, Key::A, 1.6f);
    studio.RunSeconds(1);
    studio.Shoot("craft-boat-running");
    ShootModel(studio, "craft-boat-wake", boat, {14, 6, 4});
}

void ShootWrecks(Studio& studio) {
    EnterCity(studio);
    const Vec3 pad = places::kHelipad.position;
    // The hero stands 30 metres off and faces the pad, well outside the camera's view of the
    // wrecks.
    PlaceHero(studio, {pad + Vec3{0, 0, 30}, 180});
    Object& tank = Object::Spawn(craft::MissionTank(), pad + kRight * 8.0f, Euler(0, 30, 0));
    studio.RunSeconds(0.5f);
    ShootModel(studio, "craft-enemy-tank", tank, {8, 4, -6});
    // One huge hit each in place of a fight, then four seconds for the wrecks to burn.
    tank.Get<Tank>()->HitVehicle(1e6f);
    FindByType<HelicopterController>()->HitVehicle(1e6f);
    studio.RunSeconds(4);
    // Aims 4 metres to the side of the pad's centre, half way to the tank that was spawned 8
    // metres from it, so both wrecks fit in the picture.
    studio.ShootFrom("craft-wrecks", pad + Vec3{12, 5, 12}, pad + Vec3{4, 1, 0});
}

// The screen's width keeps the two sizes apart: "tank-keys" becomes craft-hud-tank-keys-854 or
// craft-hud-tank-keys-2560. Without it the second size would reuse the names of the first.
std::string CraftHudName(std::string_view name) {
    return fmt::format("craft-hud-{}-{}", name, Screen::Size().x);
}

/// The controls of each craft as keys and for thumbs, for the other screen sizes.
void ShootHelicopterHud(Studio& studio) {
    EnterCity(studio);
    PlaceHero(studio, {places::kHelipad.position + Vec3{-2.4f, 0, 0}, 60});
    Board(studio);
    Hold(studio, Key::Space, 3.6f);
    Hold(studio, Key::W, 2);
    // The keys come first, because the touch that follows switches the display to the controls for
    // thumbs.
    studio.Shoot(CraftHudName("helicopter-keys"));
    ShootForThumbs(studio, CraftHudName("helicopter-thumbs"));
}

void ShootTankHud(Studio& studio) {
    save::kTank.Set(true);
    EnterCity(studio);
    PlaceHero(studio, {places::kHomeTank.position + Vec3{3, 0, 0}, 270});
    Board(studio);
    studio.Shoot(CraftHudName("tank-keys"));
    ShootForThumbs(studio, CraftHudName("tank-thumbs"));
}

void ShootBoatHud(Studio& studio) {
    EnterCity(studio);
    PlaceHero(studio, {{5.2f, city::kLandHeight, -472}, 90});
    Board(studio);
    Hold(studio, Key::W, 3);
    studio.Shoot(CraftHudName("boat-keys"));
    ShootForThumbs(studio, CraftHudName("boat-thumbs"));
}

const Subject kHelicopter{"craft-helicopter", ShootHelicopter};
// The same three scenes at a small and at a very wide size. Their names share "craft-hud", so that
// filter picks all six, while "tank" also takes in the plain tank scene.
const Subject kCraftHuds[] = {
    {"small-craft-hud-helicopter", ShootHelicopterHud, {854, 480}},
    {"small-craft-hud-tank", ShootTankHud, {854, 480}},
    {"small-craft-hud-boat", ShootBoatHud, {854, 480}},
    {"wide-craft-hud-helicopter", ShootHelicopterHud, {2560, 1080}},
    {"wide-craft-hud-tank", ShootTankHud, {2560, 1080}},
    {"wide-craft-hud-boat", ShootBoatHud, {2560, 1080}},
};
const Subject kTank{"craft-tank", ShootTank};
const Subject kBoat{"craft-boat", ShootBoat};
const Subject kWrecks{"craft-wrecks", ShootWrecks};

}  // namespace
}  // namespace lab
