/*
 * Plays mission pieces in the loaded city, with the player driving, shooting or standing by. Each
 * test enters the city, spawns its own cars, people or zones, and reads the outcome from
 * RepeatMissionManager::inst. Its trig, hits, counter and timer are shared by all the pieces, so a
 * test sets those it checks to known values before the step that should change them. Many pieces
 * remove themselves once they have counted, so a Ref to one that turns false is the sign that it
 * fired. Where a weapon is needed, Own comes before EnterCity and the weapon is taken in hand
 * afterwards.
 */
#include "content/art/MeshBuilder.h"
#include "content/templates/People.h"
#include "content/vehicles/Fleet.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/actors/MissionActors.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/trailers/Trailers.h"
#include "missions/zones/MissionZones.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "playthroughs/Playthrough.h"
#include "population/brain/AIManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/HandleTags.h"

namespace {

using namespace Corvane;
using content::CarKind;
using content::fleet::Use;

/// Mission pieces that no mission of the city uses, each in a small scene of its own on the empty
/// street in front of home.
class FixtureScenes : public Playthrough {
protected:
    // The scenes are laid out along +x from here, and a car turned by Euler(0, 90, 0) faces that
    // way.
    static constexpr Vec3 kStreet{-162, 0, 0};

    FixtureScenes() {
        // With no traffic or passers-by, nothing strays into a zone or a line of fire, and counts
        // of people or cars stay predictable.
        save::kTrafficVehicles.Set(0);
        save::kTrafficPeople.Set(0);
    }

    /// A zone across the street at `x`, with a box on each side of it, and the trailer it hands
    /// over, if any.
    static StopPlaceTrailer& AddTrailerZone(float x, Ref<Object> trailer) {
        const Recipe zone{"Trailer zone", [trailer](Object& root) {
                              // The centres of the boxes are 4 m apart along the way the car
                              // drives, so it has to reach into both at the same time to fill the
                              // zone.
                              for (const float offset : {-2.0f, 2.0f}) {
                                  Object& box = root.AddChild("Box", {offset, 1, 0});
                                  box.Add<BoxCollider>(Vec3{2.5f, 2, 4}).SetTrigger(true);
                                  box.Add<TriggerPlaceTrailer>();
                              }
                              // Added after the boxes, so they are already there however early the
                              // zone gathers its triggers.
                              root.Add<StopPlaceTrailer>().trailerPoint = trailer;
                          }};
        // The zone is destroyed when it fires. Callers keep the result in a Ref and not as a plain
        // reference, which would dangle.
        return *Object::Spawn(zone, {x, 0, kStreet.z}).Get<StopPlaceTrailer>();
    }

    // Only for a car that has a hitch: the found child is dereferenced unchecked, and the saloon,
    // for one, has none.
    static Object& Hitch(Object& car) { return *car.FindChild(kHitchName); }
    // Both halves matter: a trailer that is a child of the car without a joint, or jointed but
    // left unparented, doesn't count as towed.
    static bool Towed(const Object& trailer, const Object& car) {
        return trailer.Parent().Get() == &car && trailer.Get<Joint>();
    }
};

TEST_F(FixtureScenes, ACarPicksUpATrailerTowsItAwayAndDropsItAtTheNextZone) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    Object& car =
        Object::Spawn(content::fleet::Car(CarKind::Pickup, Use::Parked), kStreet, Euler(0, 90, 0));
    RunSeconds(0.5f);
    // Beside the car, 3 m off, and turned to face it, ready to board.
    player.PlaceAt({car.Position() + Vec3{0, 0, 3}, 180});
    // A fatal assertion inside a helper only returns from that helper. The wrapper ends the test
    // too, so it doesn't go on without a car.
    ASSERT_NO_FATAL_FAILURE(player.Board(car));

    // The trailer waits beside the pick-up zone, off the road.
    const Ref<Object> trailer =
        Object::Spawn(content::fleet::Trailer(), {-148, 0.48f, kStreet.z + 6}, Euler(0, 90, 0));
    const Ref<StopPlaceTrailer> pickUp = AddTrailerZone(-148, trailer);
    pickUp->wheels = trailer->Get<TrailerWheels>();
    const Ref<StopPlaceTrailer> dropOff = AddTrailerZone(-106, nullptr);
    // Cleared before the car arrives, so that finding it set afterwards can only be the zone's
    // doing.
    runner.trig = false;
    RunSeconds(1);
    EXPECT_TRUE(pickUp) << "an empty zone waits for the car";

    // The goal lies 6 m past the centre of the zone, which takes the car through both boxes.
    player.DriveTo({-142, 0, kStreet.z}, 4, 2);
    ASSERT_TRUE(RunUntil([&] { return !pickUp; }, 6)) << "the zone never fired";
    EXPECT_TRUE(runner.trig);
    ASSERT_TRUE(Towed(*trailer, car));
    EXPECT_EQ(trailer->Get<Body>()->Mass(), 160);
    const Ref<TrailerWheels> wheels = trailer->Get<TrailerWheels>();
    EXPECT_TRUE(wheels->leftWheel && wheels->rightWheel);
    // Kept for comparison after the drive, to see whether the wheels have turned at all.
    const Quat rest = wheels->leftWheelTr->LocalRotation();

    // Away down the street, with the trailer behind.
    runner.trig = false;
    player.DriveTo({-120, 0, kStreet.z}, 8, 3);
    EXPECT_TRUE(Towed(*trailer, car));
    EXPECT_LT(Distance(trailer->Position(), Hitch(car).Position()), 0.3f)
        << "the drawbar keeps to the hitch";
    // The dot product of two unit vectors is at most 1, and the extra 0.01 is for rounding. The
    // lower bound of 0.9 allows the trailer to stand about 26 degrees off the car's line.
    EXPECT_LT(Dot(trailer->Forward(), car.Forward()), 1.01f);
    EXPECT_GT(Dot(trailer->Forward(), car.Forward()), 0.9f) << "it follows straight behind";
    EXPECT_NE(wheels->leftWheelTr->LocalRotation(), rest) << "its wheels turn with the car's";
    EXPECT_FALSE(runner.trig);

    // The drop-off zone has no trailer of its own: it takes this one.
    const std::size_t placed = runner.missionObjects.size();
    player.DriveTo({-97, 0, kStreet.z}, 6, 3);
    ASSERT_TRUE(RunUntil([&] { return !dropOff; }, 6)) << "the drop-off never fired";
    player.Stop();
    EXPECT_TRUE(runner.trig);
    EXPECT_FALSE(trailer->Parent());
    EXPECT_FALSE(trailer->Get<Joint>());
    // The trailer lets go of the car's wheel as well, or its own wheels would go on turning with a
    // car that has left.
    EXPECT_FALSE(wheels->leftWheel);
    ASSERT_EQ(runner.missionObjects.size(), placed + 1);
    EXPECT_EQ(runner.missionObjects.back().Get(), trailer.Get());
    RunSeconds(1);
    EXPECT_GT(Distance(trailer->Position(), Hitch(car).Position()), 1) << "the car left it";

    // The clean-up after a success takes it without failing anything.
    runner.missionOn = false;
    runner.MisObjsClear();
    RunFrames(2);
    EXPECT_FALSE(trailer);
    EXPECT_FALSE(PlayerManager::inst->deathIE.IsRunning());
}

TEST_F(FixtureScenes, ACarWithNoHitchAndAnEmptyDropOffLeaveTheZonesAsTheyAre) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    Object& car =
        Object::Spawn(content::fleet::Car(CarKind::Saloon, Use::Parked), kStreet, Euler(0, 90, 0));
    RunSeconds(0.5f);
    // The premise of the first half: without it the test could pass for some other reason.
    ASSERT_FALSE(car.FindChild(kHitchName));
    player.PlaceAt({car.Position() + Vec3{0, 0, 3}, 180});
    ASSERT_NO_FATAL_FAILURE(player.Board(car));
    const Ref<Object> trailer =
        Object::Spawn(content::fleet::Trailer(), {-148, 0.48f, kStreet.z + 6}, Euler(0, 90, 0));
    const Ref<StopPlaceTrailer> pickUp = AddTrailerZone(-148, trailer);
    runner.trig = false;
    // The same zone and much the same drive as in the towing test, so the missing hitch is what
    // makes the difference.
    player.DriveTo({-140, 0, kStreet.z}, 4, 2);
    RunSeconds(0.5f);
    EXPECT_TRUE(pickUp);
    EXPECT_FALSE(trailer->Parent());

    // A towing car that tows nothing, in a zone with no trailer of its own.
    player.GetOut();
    // Placed 18 m beyond the first zone and driven away from it, so that zone, which still has its
    // trailer, can't take this car.
    Object& pickup = Object::Spawn(content::fleet::Car(CarKind::Pickup, Use::Parked),
                                   {-130, 0, kStreet.z}, Euler(0, 90, 0));
    RunSeconds(0.5f);
    player.PlaceAt({pickup.Position() + Vec3{0, 0, 3}, 180});
    ASSERT_NO_FATAL_FAILURE(player.Board(pickup));
    const Ref<StopPlaceTrailer> dropOff = AddTrailerZone(-118, nullptr);
    player.DriveTo({-114, 0, kStreet.z}, 4, 2);
    RunSeconds(0.5f);
    EXPECT_TRUE(dropOff);
    // The flag was last cleared before the first drive, so this covers both halves of the test.
    EXPECT_FALSE(runner.trig);
}

TEST_F(FixtureScenes, AZoneFiresOnlyWhileEveryBoxHoldsTheRightPartOfThePlayersCar) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    Object& car =
        Object::Spawn(content::fleet::Car(CarKind::Pickup, Use::Parked), kStreet, Euler(0, 90, 0));
    // A second car of the same kind, which differs from the first in not being the player's.
    Object& parked = Object::Spawn(content::fleet::Car(CarKind::Pickup, Use::Parked),
                                   kStreet + Vec3{0, 0, 8}, Euler(0, 90, 0));
    RunSeconds(0.5f);
    player.PlaceAt({car.Position() + Vec3{0, 0, 3}, 180});
    ASSERT_NO_FATAL_FAILURE(player.Board(car));
    // Finds a collider by the tag of its object, or, for an empty tag, the first that is on
    // neither handle. Inactive ones are searched too, so a handle that is switched off is still
    // found.
    const auto part = [](Object& of, std::string_view tag) -> Collider& {
        for (const Ref<Collider>& collider : of.GetAllInChildren<Collider>(Inactive::Include)) {
            const Object& owner = collider->Owner();
            const bool handle = owner.HasTag(tags::kLeftHandle) || owner.HasTag(tags::kRightHandle);
            if (tag.empty() ? !handle : owner.HasTag(tag)) return *collider;
        }
        // ASSERT macros can't be used in a lambda that returns a value. The failure is recorded
        // instead, and some collider is still returned so that the call can finish.
        ADD_FAILURE() << "no such collider";
        return *of.GetAllInChildren<Collider>().front();
    };
    Collider& body = part(car, "");
    Collider& leftHandle = part(car, tags::kLeftHandle);
    Collider& rightHandle = part(car, tags::kRightHandle);
    Collider& otherCar = part(parked, "");

    // Boxes without colliders of their own, far off the road: only the calls below fill them.
    const Ref<Object> trailer =
        Object::Spawn(content::fleet::Trailer(), {-148, 0.48f, kStreet.z + 40}, Euler(0, 90, 0));
    const Recipe recipe{"Trailer zone", [trailer](Object& root) {
                            // Left and right each wait for the handle of their own side. The
                            // middle box, with neither flag, waits for the body of the car.
                            root.AddChild("Left").Add<TriggerPlaceTrailer>().left = true;
                            root.AddChild("Right").Add<TriggerPlaceTrailer>().right = true;
                            root.AddChild("Middle").Add<TriggerPlaceTrailer>();
                            root.Add<StopPlaceTrailer>().trailerPoint = trailer;
                        }};
    const Ref<StopPlaceTrailer> zone =
        Object::Spawn(recipe, {-148, 0, kStreet.z + 40}).Get<StopPlaceTrailer>();
    // The zone has gathered all three boxes from its children, so none of them can be passed over
    // below.
    ASSERT_EQ(zone->boxCollider.size(), 3u);
    TriggerPlaceTrailer& left = *zone->Owner().FindChild("Left")->Get<TriggerPlaceTrailer>();
    TriggerPlaceTrailer& right = *zone->Owner().FindChild("Right")->Get<TriggerPlaceTrailer>();
    TriggerPlaceTrailer& middle = *zone->Owner().FindChild("Middle")->Get<TriggerPlaceTrailer>();
    runner.trig = false;

    struct Miss {
        TriggerPlaceTrailer* box;
        Collider* by;
    };
    // The wrong pairs: the body or the opposite handle in a side box, either handle in the middle,
    // and the body of a car that isn't the player's. Each must leave its box empty.
    for (const Miss miss : {Miss{&left, &body}, Miss{&left, &rightHandle}, Miss{&right, &body},
                            Miss{&right, &leftHandle}, Miss{&middle, &leftHandle},
                            Miss{&middle, &rightHandle}, Miss{&middle, &otherCar}}) {
        miss.box->OnTriggerEnter(*miss.by);
        EXPECT_FALSE(miss.box->triggered)
            << miss.box->Owner().Name() << " took " << miss.by->Owner().Name();
    }

    left.OnTriggerEnter(leftHandle);
    right.OnTriggerEnter(rightHandle);
    EXPECT_TRUE(left.triggered && right.triggered);
    // Rolling out of one box empties it; the zone waits until all three hold the car again.
    right.OnTriggerExit(rightHandle);
    EXPECT_FALSE(right.triggered);
    // Now the left and middle boxes are full and the right one is empty. Two of three must not be
    // enough, even though each box has been filled at some time.
    middle.OnTriggerEnter(body);
    RunFrames(2);
    ASSERT_TRUE(zone);
    EXPECT_FALSE(runner.trig);
    EXPECT_FALSE(trailer->Parent());

    right.OnTriggerEnter(rightHandle);
    // The calls only mark the boxes. The zone acts on them, and goes, in the frames that follow.
    RunFrames(2);
    EXPECT_FALSE(zone);
    EXPECT_TRUE(runner.trig);
    // The trailer stood more than 40 m from the car and is hitched all the same: the boxes decide,
    // not the distance.
    EXPECT_TRUE(Towed(*trailer, car));
    // Picking a trailer up also gives it the script that punishes its loss, which the next test
    // tries by itself.
    EXPECT_TRUE(trailer->Get<TrailerDeath>());
}

TEST_F(FixtureScenes, ATrailerLostWhileItsMissionRunsKillsThePlayer) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    struct Case {
        bool missionOn;
        bool missionStop;
        bool dies;
    };
    // With missionStop set the loss is forgiven. The deadly case comes last, since a death once
    // begun could still be running when the other is checked.
    for (const Case c : {Case{true, true, false}, Case{true, false, true}}) {
        Object& trailer = Object::Spawn(content::fleet::Trailer(), kStreet + Vec3{0, 0.48f, 6});
        trailer.Add<TrailerDeath>();
        runner.missionOn = c.missionOn;
        runner.missionStop = c.missionStop;
        // A frame for the new script to start before its trailer is taken away.
        RunFrames();
        // Destroyed directly, as no car or zone is needed to lose a trailer.
        trailer.Destroy();
        RunFrames(2);
        EXPECT_EQ(PlayerManager::inst->deathIE.IsRunning(), c.dies) << c.missionStop;
    }
    runner.missionOn = false;
}

TEST_F(FixtureScenes, APopUpTargetRisesIsShotDownAndAnotherFallsByItself) {
    Own(weapon_id::kRevolver, 12);
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    player.PlaceAt({kStreet, 90});
    Hero().EquipRuntimeWeapon(weapon_id::kRevolver);
    // Built once, by a lambda called on the spot, and shared by both targets for drawing and for
    // collision. The board is thin along x, so its broad side faces the player, who looks that
    // way.
    const auto board = [] {
        content::MeshBuilder mesh;
        mesh.Paint(Color::Hex(0xE8E0C8)).Box({0, 0.9f, 0}, {0.06f, 1.2f, 0.7f});
        return mesh.Finish();
    }();
    const auto target = [&](Vec3 at) -> TargetAI& {
        const Recipe recipe{"Target", [board](Object& root) {
                                root.Add<MeshRenderer>(board, MakeMaterial({}));
                                root.Add<MeshCollider>(board);
                                root.Add<SoundSource>();
                                root.Add<TargetAI>();
                            }};
        Object& placed = Object::Spawn(recipe, at);
        TargetAI& popUp = *placed.Get<TargetAI>();
        popUp.Init(0, {}, 3);
        return popUp;
    };
    const Ref<TargetAI> shot = target(kStreet + Vec3{12, 0, 0});
    // Four metres to the side, well clear of the shot at the first, so its fall has to come from
    // its own time running out.
    const Ref<TargetAI> ignored = target(kStreet + Vec3{12, 0, 4});
    runner.hits = 0;
    // The flag is waited on until it is false, and the board then stands at angle 0. It marks the
    // rise and not the standing, so a shot before this would meet a target on its way up.
    ASSERT_TRUE(RunUntil([&] { return !shot->up; }, 2)) << "it never stood up";
    EXPECT_EQ(shot->Owner().LocalEuler().z, 0);

    // 0.9 m is the height at which the board's box is centred.
    player.AimAt(shot->Owner().Position() + kUp * 0.9f);
    hands.Press(Key::MouseLeft);
    ASSERT_TRUE(RunUntil([&] { return !shot; }, 2)) << "the shot target never fell";
    EXPECT_EQ(runner.hits, 1);
    // Both were set up alike and at the same moment, so this one still standing shows that the
    // other fell to the shot.
    EXPECT_TRUE(ignored) << "a target stands for its time";
    ASSERT_TRUE(RunUntil([&] { return !ignored; }, 4)) << "it never fell by itself";
    EXPECT_EQ(runner.hits, 1) << "falling by itself is no hit";
}

TEST_F(FixtureScenes, AWaypointWalkerWhoEscapesCountsAndOneWhoIsShotRaisesTheFlagToo) {
    Own(weapon_id::kRevolver, 12);
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    player.PlaceAt({kStreet, 90});
    Hero().EquipRuntimeWeapon(weapon_id::kRevolver);
    // Makes a citizen with a walking script and two points, the middle of the way and its end.
    // From 6 m to 14 m down the street, the points lie at 10 m and 14 m.
    const auto walker = [&](Vec3 from, Vec3 to) -> AIMovepoint& {
        Object& person = Object::Spawn(content::people::Citizens().front(), from, Euler(0, 90, 0));
        AIManager& brain = *person.Get<AIManager>();
        brain.InitMission(false, nullptr, 0, false, true, true);
        AIMovepoint& walk = person.Add<AIMovepoint>();
        // The script is given an arrow of its own above the head, made here as an empty child.
        walk.arrow = person.AddChild("Arrow", kUp * 2.3f);
        for (const Vec3 at : {from + (to - from) * 0.5f, to}) {
            Object& point = Object::Create("Point");
            point.SetPosition(at);
            walk.points.emplace_back(point);
        }
        return walk;
    };
    runner.counter = 0;
    runner.hits = 0;
    runner.trig = false;
    const Ref<AIMovepoint> escaping = walker(kStreet + Vec3{6, 0, 4}, kStreet + Vec3{14, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return !escaping; }, 30)) << "he never got away";
    // Getting away adds to the counter alone. The flag and the hits stay as they were, unlike
    // after the shooting below.
    EXPECT_EQ(runner.counter, 1);
    EXPECT_FALSE(runner.trig);
    EXPECT_EQ(runner.hits, 0);

    // His goal is 52 m off, while six shots at 0.8 s each take under 5 s. He can't get away on
    // foot before they are fired, which would count as an escape.
    const Ref<AIMovepoint> target = walker(kStreet + Vec3{8, 0, 0}, kStreet + Vec3{60, 0, 0});
    // Held apart from the walker, because the script is removed while the person it sat on
    // remains.
    const Ref<Object> body = target->Owner();
    RunSeconds(0.5f);
    // Several shots are allowed for, as one may miss or not be enough. The loop stops as soon as
    // the walker script is gone.
    for (int shot = 0; shot < 6 && target; ++shot) {
        player.AimAt(body->Position() + kUp * 1.3f);
        hands.Press(Key::MouseLeft);
        RunSeconds(0.8f);
        if (shot == 0) {
            // The first shot may already have finished him, and then there is no script left to
            // ask.
            EXPECT_TRUE(!target || target->shooting) << "the first shot makes him run";
        }
    }
    RunFrames(2);
    EXPECT_FALSE(target) << "the walker is taken off him";
    EXPECT_TRUE(body) << "his body stays for the despawner";
    EXPECT_TRUE(runner.trig);
    EXPECT_EQ(runner.hits, 1);
    // One for the escape and one for the shooting: the counter rises either way, the hits only for
    // the second.
    EXPECT_EQ(runner.counter, 2);
}

TEST_F(FixtureScenes, AnArenaCarLostInADeathZoneCountsOnceAndGoesBackToItsPool) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    player.PlaceAt({kStreet + Vec3{0, 0, 8}, 90});
    const Recipe pit{"Death zone", [](Object& root) {
                         root.Add<BoxCollider>(Vec3{4, 3, 6}).SetTrigger(true);
                         root.Add<DeathZone>();
                     }};
    Object::Spawn(pit, kStreet + Vec3{16, 1.5f, 0});
    Object& car = Object::Spawn(content::fleet::Car(CarKind::Saloon, Use::Pooled, 1), kStreet,
                                Euler(0, 90, 0));
    car.Get<AIVehicle>()->Init();
    // The marker is the part that counts the loss and then goes, while the car itself lives on in
    // its pool.
    const Ref<ArenaCar> marker = car.Add<ArenaCar>();
    // A start above zero shows that the loss adds to the time left: 10 becomes 15.
    runner.timer = 10;
    runner.counter = 0;
    RunFrames();
    // Shoved along the street, against its brakes, into the zone.
    const auto shoved = [&] {
        // The speed is set anew at every check, or the brakes would stop the car short. Its own
        // vertical speed is kept, so it still rests on the road. At 9 m/s, 4 s are ample for the
        // 16 m to the zone.
        if (marker) car.Get<Body>()->SetVelocity({9, car.Get<Body>()->Velocity().y, 0});
        return !marker;
    };
    ASSERT_TRUE(RunUntil(shoved, 4)) << "the car never reached the zone";
    EXPECT_EQ(runner.timer, 15);
    EXPECT_EQ(runner.counter, 15);
    RunSeconds(1);
    // Reading the car here is possible because going back to the pool switches it off without
    // destroying it, so the reference still holds.
    EXPECT_FALSE(car.IsActive()) << "it went back to its pool";
    EXPECT_EQ(runner.counter, 15) << "it counts once";
}

TEST_F(FixtureScenes, ATargetCarCountsAHitWhenWreckedAndOnlyItsEscapeWhenItGetsAway) {
    Own(weapon_id::kRpg, 3);
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    player.PlaceAt({kStreet, 90});
    // A car of a mission, gone once wrecked, that drives to a point so far down the street.
    const auto target = [&](Vec3 from, float metres) -> Object& {
        Object& car = Object::Spawn(content::fleet::Car(CarKind::Saloon, Use::Pooled, 2), from,
                                    Euler(0, 90, 0));
        AIVehicle& driver = *car.Get<AIVehicle>();
        driver.Init();
        // Makes the wreck vanish, which is what empties the Ref that the test waits on.
        driver.destroyAfterCrash = true;
        driver.missionMove = true;
        // With 0 metres the car gets no goal and stays where it is, an easy mark for the rockets.
        if (metres > 0) {
            Object& point = Object::Create("Goal");
            point.SetPosition(from + Vec3{metres, 0, 0});
            // The point is set both as the car's route and as its next node, so that it has
            // somewhere to go from the first frame.
            driver.missionPoints = {point};
            driver.nextNode = point;
        }
        car.Add<CarRPGMove>();
        return car;
    };
    runner.trig = false;
    runner.hits = 0;
    runner.counter = 0;

    // One waits in the street ahead, and is blown up.
    const Ref<Object> wrecked = target(kStreet + Vec3{22, 0, 0}, 0);
    RunFrames(2);
    EXPECT_TRUE(Minimap::Inst()->IconOf(wrecked)) << "it is marked on the map";
    TakeFromPanel({"Heavy", "Rocket launcher"});
    // Held through all the shots, and let go only after the loop.
    hands.Hold(Key::MouseRight);
    // At most three tries, one for each rocket owned, ending early once the car is gone.
    for (int shot = 0; shot < 3 && wrecked; ++shot) {
        // Rockets leave the tube below the line of sight.
        player.AimAt(wrecked->Get<Body>()->WorldCentreOfMass() + kUp * 1.0f);
        hands.Press(Key::MouseLeft);
        (void)RunUntil([&] { return !wrecked; }, 2);
        // Reloads for the next try and gives it time, even after the last one, where it does no
        // harm.
        hands.Press(Key::R);
        RunSeconds(1.6f);
    }
    hands.Lift(Key::MouseRight);
    ASSERT_FALSE(wrecked) << "the rockets never wrecked it";
    EXPECT_TRUE(runner.trig);
    EXPECT_EQ(runner.hits, 1);
    EXPECT_EQ(runner.counter, 1);

    // Another drives to its point, where its mission lets it go.
    runner.trig = false;
    const Ref<Object> away = target(kStreet + Vec3{6, 0, 6}, 30);
    const Ref<AIVehicle> driver = away->Get<AIVehicle>();
    // The driver empties its next node on arrival, so this is the sign that the point was reached.
    ASSERT_TRUE(RunUntil([&] { return !driver->nextNode; }, 20))
        << "it never drove to its point: " << testing::PrintToString(away->Position());
    // It started 6 m along, so it must have driven at least 14 m. Losing its node early would not
    // pass.
    EXPECT_GT(away->Position().x, kStreet.x + 20);
    // Called by hand in place of a mission. Reaching the point does not by itself remove the car,
    // which is still there for this call.
    away->Get<CarRPGMove>()->OnPoint();
    RunFrames(2);
    EXPECT_FALSE(away);
    EXPECT_TRUE(runner.trig);
    EXPECT_EQ(runner.hits, 1) << "an escape is no hit";
    EXPECT_EQ(runner.counter, 2);
}

// The sea holds up whoever sinks under the island, down to 40 m below it; a bandit set down
// under that has fallen off the map.
TEST_F(FixtureScenes, ABanditBelowTheEdgeOfTheMapCountsOnceAsIfDead) {
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    struct Case {
        float depth;
        bool counts;
    };
    // At -5 the bandit is within reach of the sea and must not count. At -45 he is 5 m past its
    // limit.
    for (const Case c : {Case{-5, false}, Case{-45, true}}) {
        runner.trig = false;
        runner.hits = 0;
        Object& bandit =
            Object::Spawn(content::people::Citizens().front(), kStreet + Vec3{8, 0, 0});
        bandit.Get<AIManager>()->InitMission(false, nullptr, 0, false, true, true);
        const Ref<Bandit> marker = bandit.Add<Bandit>();
        RunFrames();
        bandit.SetPosition(kStreet + Vec3{8, c.depth, 0});
        // Far longer than one check needs, so a bandit who counted on every frame would show up as
        // more than one hit.
        RunSeconds(2);
        EXPECT_EQ(!marker, c.counts) << c.depth;
        EXPECT_EQ(runner.trig, c.counts) << c.depth;
        EXPECT_EQ(runner.hits, c.counts ? 1 : 0) << "once, at " << c.depth;
        // He counts as a loss without being killed: his own state still says that he lives.
        EXPECT_FALSE(bandit.Get<StatesManager>()->states.isDead);
        // Taken away before the next case, so that only one bandit at a time can touch the shared
        // counts.
        bandit.Destroy();
    }
}

TEST_F(FixtureScenes, MissionPeopleCountWhenThePlayerShootsThemDown) {
    Own(weapon_id::kRevolver, 60);
    EnterCity();
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    player.PlaceAt({kStreet, 90});
    Hero().EquipRuntimeWeapon(weapon_id::kRevolver);
    const auto person = [&](Vec3 at) -> Object& {
        Object& body = Object::Spawn(content::people::Citizens().front(), at, Euler(0, -90, 0));
        body.Get<AIManager>()->InitMission(false, nullptr, 0, false, true, true);
        return body;
    };
    // Fires until the target is dead, at most ten times, reloading when the weapon is empty. It
    // returns nothing, so it may use ASSERT, and callers wrap it to stop at a failure.
    const auto shootDown = [&](Object& body) {
        const StatesManager& target = *body.Get<StatesManager>();
        for (int shot = 0; shot < 10 && !target.states.isDead; ++shot) {
            if (Hero().curWeapon->curAmmo == 0) {
                hands.Press(Key::R);
                RunSeconds(3);
            }
            player.AimAt(body.Position() + kUp * 1.2f);
            hands.Press(Key::MouseLeft);
            RunSeconds(0.8f);
        }
        ASSERT_TRUE(target.states.isDead) << body.Name() << " is still standing";
        // Gives the mission script on the body time to notice the death before the caller reads
        // the counts.
        RunFrames(2);
    };
    runner.trig = false;
    runner.hits = 0;
    runner.counter = 0;
    runner.timer = 0;

    // The three are placed in turn, 3 m apart across the street, so a shot at one doesn't pass
    // through the place of another.
    Object& bandit = person(kStreet + Vec3{9, 0, -3});
    const Ref<Bandit> banditMarker = bandit.Add<Bandit>();
    ASSERT_NO_FATAL_FAILURE(shootDown(bandit));
    EXPECT_TRUE(runner.trig);
    EXPECT_EQ(runner.hits, 1);
    EXPECT_FALSE(banditMarker) << "a bandit counts once";

    Object& dancer = person(kStreet + Vec3{9, 0, 0});
    dancer.Add<NightClubDancer>();
    ASSERT_NO_FATAL_FAILURE(shootDown(dancer));
    // A dancer adds to the counter. That she adds no hit is seen at the end, where there is still
    // just the bandit's.
    EXPECT_EQ(runner.counter, 1);

    Object& runner_ = person(kStreet + Vec3{9, 0, 3});
    ArenaPeople& arena = runner_.Add<ArenaPeople>();
    arena.points = {Object::Create("Far end")};
    // The path is 37 m long, so he is still walking it when he is shot.
    arena.points[0]->SetPosition(kStreet + Vec3{9, 0, 40});
    RunSeconds(0.5f);
    EXPECT_GT(runner_.Get<StatesManager>()->inp.moveAmount, 0.99f) << "he walks his path";
    ASSERT_NO_FATAL_FAILURE(shootDown(runner_));
    EXPECT_EQ(runner.counter, 2);
    EXPECT_EQ(runner.timer, 1) << "a kill by the player adds a second";
    // His path is emptied at his death, so nothing is left for him to walk to.
    EXPECT_TRUE(arena.points.empty());
    EXPECT_EQ(runner.hits, 1);
}

TEST_F(FixtureScenes, AMarkerKeepsToTheGroundAndAStandingCharacterIsPlaced) {
    EnterCity();
    Object& marker = Object::Create("Marker");
    marker.SetPosition(kStreet + Vec3{4, 6, 4});
    marker.Add<Check>();
    RunFrames(2);
    // Set 6 m up, it must come down to half a metre above the street, moving in height only.
    EXPECT_NEAR(marker.Position().y, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(marker.Position().x, kStreet.x + 4);

    // The city may already hold people, so the test compares with the number before and expects
    // exactly one more.
    const std::size_t before = FindAllByType<AIManager>().size();
    Object& spot = Object::Create("Mission character");
    spot.SetPosition(kStreet + Vec3{6, 0, -4});
    spot.Add<IKExample>().pref = content::people::Citizens().front();
    RunSeconds(2);
    const auto people = FindAllByType<AIManager>();
    ASSERT_EQ(people.size(), before + 1);
    // The new person isn't handed back by the script, so he is looked for by place, within half a
    // metre of the spot.
    const auto placed = std::ranges::find_if(people, [&](const Ref<AIManager>& one) {
        return Distance(one->Owner().Position(), spot.Position()) < 0.5f;
    });
    EXPECT_NE(placed, people.end()) << "he stands where he was put";
}

}  // namespace
