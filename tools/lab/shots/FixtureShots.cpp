/*
 * Builds two small set pieces on the empty street and pictures them at work: a pickup that
 * collects a trailer, and a row of shooting targets. The parts are spawned from recipes made here,
 * so the scenes need no mission to be running. In the first the hero drives by key presses, while
 * the second calls the targets directly.
 */
#include "content/art/MeshBuilder.h"
#include "content/vehicles/Fleet.h"
#include "lab/CitySet.h"
#include "missions/actors/MissionActors.h"
#include "missions/trailers/Trailers.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {
namespace {

using namespace Corvane;
using content::CarKind;

/// The empty stretch of the street at home, looking along +x.
constexpr Vec3 kFixtureStreet{-162, 0, 0};

/// A zone across the street at `x` that hands over `trailer`: two boxes that the car must fill.
void AddTrailerZone(float x, Ref<Object> trailer) {
    // The trailer is captured by value, so the recipe holds its own reference and does not depend
    // on the argument still being there when the recipe runs.
    const Recipe zone{"Trailer zone", [trailer](Object& root) {
                          for (const float offset : {-2.0f, 2.0f}) {
                              Object& box = root.AddChild("Box", {offset, 1, 0});
                              box.Add<BoxCollider>(Vec3{2.5f, 2, 4}).SetTrigger(true);
                              box.Add<TriggerPlaceTrailer>();
                          }
                          StopPlaceTrailer& place = root.Add<StopPlaceTrailer>();
                          place.trailerPoint = trailer;
                          // Without a trailer the zone is still built, but its wheels stay unset.
                          if (trailer) place.wheels = trailer->Get<TrailerWheels>();
                      }};
    Object::Spawn(zone, {x, 0, kFixtureStreet.z});
}

void ShootTowing(Studio& studio) {
    EnterCity(studio);
    Object& car = Object::Spawn(content::fleet::Car(CarKind::Pickup, content::fleet::Use::Parked),
                                kFixtureStreet, Euler(0, 90, 0));
    // The trailer waits 6 metres to the side of the car's line and level with the zone, which lies
    // 14 metres ahead of the car: from -162 to -148.
    const Ref<Object> trailer = Object::Spawn(content::fleet::Trailer(),
                                              {-148, 0.48f, kFixtureStreet.z + 6}, Euler(0, 90, 0));
    AddTrailerZone(-148, trailer);
    studio.RunSeconds(0.5f);
    studio.ShootFrom("towing-waiting", {-150, 2.5f, 12}, {-150, 0.5f, 3});
    // Right at the way in by the first door, so that F gets the hero into the car; the five
    // seconds below cover getting in.
    PlaceHero(studio, {car.Get<CarComponents>()->doors[0].exit->Position(), 0});
    InputFeed::KeyDown(Key::F);
    studio.RunFrames(2);
    InputFeed::KeyUp(Key::F);
    studio.RunSeconds(5);
    // W stays down through the three pictures and the turn, so the car drives on into the zone and
    // away with the trailer.
    InputFeed::KeyDown(Key::W);
    for (int shot = 0; shot < 3; ++shot) {
        studio.RunSeconds(1.5f);
        // Worked out again for each picture, as the car moves on. The point lies 2 metres behind
        // the car's middle, near the coupling. The camera's offset from it follows the world's
        // axes, not the car's heading.
        const Vec3 at = car.Position() - car.Forward() * 2.0f;
        studio.ShootFrom(fmt::format("towing-{}", shot), at + Vec3{-5, 3, 8}, at + kUp * 0.6f);
    }
    InputFeed::KeyDown(Key::A);
    studio.RunSeconds(1.2f);
    InputFeed::KeyUp(Key::A);
    InputFeed::KeyUp(Key::W);
    // Both keys are up by now, so the car rolls out of its turn before the picture.
    studio.RunSeconds(1.5f);
    const Vec3 at = car.Position() - car.Forward() * 2.0f;
    studio.ShootFrom("towing-turn", at + Vec3{-2, 7, 7}, at);
}

void ShootTargetRange(Studio& studio) {
    EnterCity(studio);
    PlaceHero(studio, {kFixtureStreet, 90});
    // Made once and shared by the targets, for drawing and for collision alike. The red mark sits
    // on the -x face, which is turned towards the hero and the camera.
    static const MeshPtr board = [] {
        content::MeshBuilder mesh;
        mesh.Paint(Color::Hex(0xE8E0C8)).Box({0, 0.9f, 0}, {0.06f, 1.2f, 0.7f});
        mesh.Paint(Color::Hex(0xC8362E)).Box({-0.035f, 1.1f, 0}, {0.01f, 0.3f, 0.3f});
        return mesh.Finish();
    }();
    const Recipe recipe{"Target", [](Object& root) {
                            root.Add<MeshRenderer>(board, MakeMaterial({}));
                            root.Add<MeshCollider>(board);
                            root.Add<SoundSource>();
                            root.Add<TargetAI>();
                        }};
    std::vector<Ref<TargetAI>> targets;
    for (int i = 0; i < 4; ++i) {
        // The four stand on a slant, at 10, 12, 14 and 16 metres along the street and -3, -1, 1
        // and 3 across it, so that none hides another from the camera.
        Object& placed = Object::Spawn(
            recipe, kFixtureStreet + Vec3{10 + 2.0f * i, 0, -3 + 2.0f * i}, kNoRotation);
        targets.emplace_back(placed.Get<TargetAI>());
        // The last one slides across the street once it stands.
        targets.back()->Init(i == 3 ? 1.5f : 0, i == 3 ? Vec3{0, 0, -5} : Vec3{0}, 6);
    }
    const Vec3 eye = kFixtureStreet + Vec3{-2, 2.2f, -4};
    const Vec3 range = kFixtureStreet + Vec3{14, 0.8f, 0};
    // The waits add up to 0.3, 1.3, 1.55 and 3.05 seconds. The first picture catches the targets
    // on their way up, the third one of them falling.
    studio.RunSeconds(0.3f);
    studio.ShootFrom("targets-rising", eye, range);
    studio.RunSeconds(1);
    studio.ShootFrom("targets-standing", eye, range);
    // A direct call in place of a shot, so the result does not hang on the hero's aim.
    targets[1]->Hit();
    studio.RunSeconds(0.25f);
    studio.ShootFrom("targets-one-falls", eye, range);
    studio.RunSeconds(1.5f);
    studio.ShootFrom("targets-slid", eye, range);
}

const Subject kFixtureSubjects[] = {
    {"fixtures-towing", ShootTowing},
    {"fixtures-targets", ShootTargetRange},
};

}  // namespace
}  // namespace lab
