/*
 * Tests how people, drivers, passengers and police react, how they get in and out of vehicles, and
 * how the population is counted and pooled. The fixture enters the city, puts the player on a
 * street and turns the automatic spawner off, so that a test meets the people it brings in itself.
 * Its helpers take a body from the pool, set it up and, where needed, seat it in a vehicle; the
 * tests then cause an event and wait for a change of state. Bodies and vehicles are shared through
 * pools, so cases that follow one another in a loop clear away what they used.
 */
#include <set>

#include "content/templates/People.h"
#include "content/vehicles/Fleet.h"
#include "game/pickups/Item.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "playthroughs/Street.h"
#include "population/police/PoliceManager.h"
#include "population/pools/PoolerForAI.h"
#include "population/roads/Node.h"
#include "population/spawning/CreateAI.h"
#include "population/spawning/DestroyGameObject.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/BikeComponents.h"

namespace {

using namespace Corvane;
using content::CarKind;
using content::fleet::Use;

/// The empty street at home, with the hero in the road looking along it.
class People : public Playthrough {
protected:
    static constexpr content::Place kSpot = content::places::OnRoad(-165, 0, 90);

    // Runs before each test body. The spawner still answers direct calls after it is turned off,
    // and the tests use that to bring out one walker or vehicle at a time.
    People() {
        EnterCity();
        player.PlaceAt(kSpot);
        CreateAI::inst->CreateObjects(false);
    }

    // The spot looks along yaw 90, which is the direction of kRight, so Ahead(10) lies at x =
    // -155.
    static Vec3 Ahead(float metres) { return kSpot.position + kRight * metres; }

    // The body comes with whatever its last user left in it. The caller must run one of the Init
    // methods before relying on its state.
    static AIManager& Take(PoolObjs pool, Vec3 position) {
        return *PoolerForAI::instance->TakeFromPool(pool, position, kNoRotation)->Get<AIManager>();
    }

    // The random choice is switched off and temperament and weapon are set before Init, so that it
    // starts from these values. Only a shooter gets a weapon. With a car given, he is set up as
    // its occupant but not yet seated.
    static AIManager& Citizen(AIAgressive temperament, Vec3 position, Ref<Object> car = {}) {
        AIManager& brain = Take(PoolObjs::humans, position);
        brain.randomAI = false;
        brain.aiAgressive = temperament;
        brain.hashWeapon = temperament == AIAgressive::shooter ? weapon_id::kPistol : 0;
        brain.Init(car);
        return brain;
    }

    /// With no waypoint to drive to, it stands.
    static AIManager& Driver(const Recipe& recipe, AIAgressive temperament) {
        Object& vehicle = Object::Spawn(recipe, Ahead(10), Euler(0, 90, 0));
        vehicle.Get<AIVehicle>()->Init();
        AIManager& brain = Citizen(temperament, Ahead(10), vehicle);
        // A bike has no car components, so an empty reference here selects the single seat of the
        // bike. In a car the driver's seat is number 0.
        const Ref<CarComponents> car = vehicle.Get<CarComponents>();
        seating::SitAtOnce(brain.Owner(),
                           *(car ? car->sitPoint[0] : vehicle.Get<BikeComponents>()->sitPoint));
        return brain;
    }

    // Spawning may fail for want of room, so it is tried up to a hundred times. Giving up records
    // a failure but does not stop the test.
    static void Retry(const std::function<bool()>& spawn) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (spawn()) return;
        }
        ADD_FAILURE() << "The spawner finds no room";
    }

    /// The only vehicle in the traffic.
    static AIVehicle& SpawnTraffic() {
        CreateAI& spawner = *CreateAI::inst;
        Retry([&] { return spawner.InstantiateVehicle(*spawner.NodeDistance(3600, 8100, false)); });
        // Sound only while the street has no other traffic, since the first vehicle in the list is
        // taken to be the new one.
        return *street::Traffic().at(0);
    }

    /// With an officer in each seat.
    static AIVehicle& CrewedPoliceCar(Vec3 position, float yaw = 90) {
        Object& car = Object::Spawn(content::fleet::Car(CarKind::Police, Use::Pooled), position,
                                    Euler(0, yaw, 0));
        AIVehicle& vehicle = *car.Get<AIVehicle>();
        vehicle.Init();
        CarComponents& parts = *car.Get<CarComponents>();
        for (int seat = 0; seat < 4; ++seat) {
            // Taken at the origin, as the place does not matter: he is put on his seat before
            // InitPolice ties him to the car and to the seat number.
            AIManager& officer = Take(PoolObjs::polices, Vec3{0});
            seating::SitAtOnce(officer.Owner(), *parts.sitPoint[seat]);
            officer.InitPolice(car, 1, seat);
        }
        return vehicle;
    }

    /// Seat by seat, as long as they sit.
    static std::vector<Ref<AIManager>> Crew(const AIVehicle& vehicle) {
        // A snapshot: it keeps the officers in seat order after they get out, while the vehicle's
        // own list shrinks. It must be taken while all of them still sit.
        std::vector<Ref<AIManager>> crew;
        for (const Ref<Object>& officer : vehicle.Occupants())
            crew.emplace_back(officer->Get<AIManager>());
        return crew;
    }

    /// People, vehicles, police and police vehicles.
    static std::array<int, 4> Counts() {
        const GameManager& hub = *GameManager::instance;
        const PoliceManager& police = *PoliceManager::inst;
        return {hub.currentHumans, hub.currentVehicles, police.curPolice, police.curPoliceCars};
    }
};

using Four = std::array<int, 4>;

TEST_F(People, EachTemperamentAnswersShotsAndBlowsInItsOwnWay) {
    using enum AIAgressive;
    // The dancers on the beach.
    const std::size_t listeners = Hero().shootEvent.ListenerCount();
    // One row is one person at a distance. For a hit, the shot flag tells whether it came from a
    // bullet or a blow; without a hit, he only hears a shot.
    struct Case {
        AIAgressive temperament;
        bool shot;
        bool hit;
        float metres;
        AIStates becomes;
    };
    // The rows pin the borders: a shot is heard at 26 metres but not at 27, while a bullet that
    // hits alarms at 50. A puncher answers a blow with his fists but runs from a bullet, and a
    // shooter draws in either case.
    for (const Case& c : std::initializer_list<Case>{{passive, true, false, 26, AIStates::run},
                                                     {passive, true, false, 27, AIStates::walk},
                                                     {passive, true, true, 50, AIStates::run},
                                                     {passive, false, true, 2, AIStates::run},
                                                     {puncher, true, true, 5, AIStates::run},
                                                     {puncher, false, true, 2, AIStates::fight},
                                                     {shooter, true, false, 20, AIStates::shoot},
                                                     {shooter, false, true, 2, AIStates::shoot}}) {
        SCOPED_TRACE(fmt::format("{} at {} m", static_cast<int>(c.temperament), c.metres));
        AIManager& person = Citizen(c.temperament, Ahead(c.metres));
        if (c.hit) {
            // A hit is reported to the person directly, so distance plays no part in it.
            person.Reaction(Hero(), {}, c.shot, true);
        } else {
            // The shot goes out to whoever listens, and each listener has to judge the distance
            // himself.
            Hero().shootEvent.Raise(Hero(), {}, true, false);
        }
        RunSeconds(0.2f);
        // Nobody reacts at once: after 0.2 seconds he still walks, and after 0.4 he has made up
        // his mind.
        EXPECT_EQ(person.aiState, AIStates::walk);
        RunSeconds(0.2f);
        EXPECT_EQ(person.aiState, c.becomes);

        const int health = Hero().curHealth;
        const bool fights = c.becomes == AIStates::fight || c.becomes == AIStates::shoot;
        // A fighter must hurt the hero within 20 seconds. For the others the wait is meant to run
        // out, and its four seconds also give a runner time to gain the ten metres checked next.
        EXPECT_EQ(RunUntil([&] { return Hero().curHealth < health; }, fights ? 20 : 4), fights);
        if (c.becomes == AIStates::run) {
            EXPECT_GT(street::MetresFromPlayer(person), c.metres + 10);
        }
        // Sent back before the next case, so that he neither hears the next shot nor goes on
        // fighting.
        person.dgo->Pooling();
        // Full health again, or the damage from several fighters would add up over the cases.
        Hero().TakeHeal(Hero().maxHealth);
    }
    EXPECT_EQ(Hero().shootEvent.ListenerCount(), listeners) << "Somebody listens from the pool";
}

TEST_F(People, AStateIsEnteredOnceAndAStationaryShooterStandsHisGround) {
    AIManager& runner = Citizen(AIAgressive::passive, Ahead(10));
    runner.ChangeAIState(AIStates::run);
    // The pace is noted after the first entry. If the later calls entered the state again, the
    // pace could be set anew and differ.
    const float pace = runner.states->inp.moveAmount;
    for (int again = 0; again < 5; ++again) runner.ChangeAIState(AIStates::run);
    EXPECT_EQ(runner.states->inp.moveAmount, pace);

    // Out of his range, so that only his post keeps him from closing in.
    AIManager& guard = Citizen(AIAgressive::shooter, Ahead(18));
    guard.alwaysStay = true;
    guard.Reaction(Hero(), {}, true, true);
    RunSeconds(0.4f);
    // Noted only after he has had time to react, so that a step taken before the decision is not
    // held against him.
    const Vec3 post = guard.Owner().Position();
    RunSeconds(3);
    EXPECT_EQ(guard.aiState, AIStates::shoot);
    EXPECT_EQ(guard.states->inp.moveAmount, 0);
    EXPECT_LT(Distance(Level(guard.Owner().Position()), Level(post)), 0.05f);
}

TEST_F(People, OnlyAKillByThePlayerIsACrimeAndOnlyCiviliansDropMoney) {
    // Returns the number of money pickups lying in the whole city, not the yield of this one kill.
    // The expected values are therefore running totals: 1, 2, 3 and again 3.
    const auto kill = [&](AIManager& victim, Fraction by) {
        victim.states->ExplosionHit(999, by, StatesManager::ExplosFrom::Ground, true);
        RunSeconds(0.5f);
        return std::ranges::count_if(FindAllByType<Item>(), [](const Ref<Item>& pickup) {
            return pickup->destroy && pickup->item == Items::money;
        });
    };
    AIManager& witness = Citizen(AIAgressive::passive, Ahead(40));
    // Killed by the enemy side: the money falls, but there is no star and the witness stays calm.
    EXPECT_EQ(kill(Citizen(AIAgressive::passive, Ahead(30)), Fraction::Enemy), 1);
    EXPECT_EQ(PoliceManager::inst->stars, 0);
    EXPECT_FALSE(witness.fear);

    // The same death by the player's side brings a star and sends the witness running.
    EXPECT_EQ(kill(Citizen(AIAgressive::passive, Ahead(32)), Fraction::Friend), 2);
    EXPECT_EQ(PoliceManager::inst->stars, 1);
    EXPECT_EQ(witness.aiState, AIStates::run);

    // A second civilian does not raise the stars any further, though he still drops his money.
    EXPECT_EQ(kill(witness, Fraction::Friend), 3);
    EXPECT_EQ(PoliceManager::inst->stars, 1);

    AIManager& officer = Take(PoolObjs::polices, Ahead(20));
    // No car and a seat of -1: an officer on foot.
    officer.InitPolice({}, 1, -1);
    // An officer leaves no money, so the total stays at 3, but his death is worth a second star.
    EXPECT_EQ(kill(officer, Fraction::Friend), 3);
    EXPECT_EQ(PoliceManager::inst->stars, 2);
}

TEST_F(People, AShooterDropsHisAmmunitionHalfTheTimeAndAnActorWithoutLootNothing) {
    const auto dropped = [](Items kind) {
        return std::ranges::count_if(FindAllByType<Item>(), [kind](const Ref<Item>& pickup) {
            return pickup->destroy && pickup->item == kind &&
                   (kind != Items::ammo || pickup->weapon->id == weapon_id::kPistol);
        });
    };
    constexpr int kShooters = 40;
    // Each one dies and is pooled at once, so the bodies are used over again. The pickups stay
    // behind and add up.
    for (int i = 0; i < kShooters; ++i) {
        AIManager& shooter =
            Citizen(AIAgressive::shooter, Ahead(20) + kForward * static_cast<float>(i % 10));
        shooter.states->ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
        shooter.dgo->Pooling();
    }
    EXPECT_EQ(dropped(Items::money), kShooters);
    // With even odds, 40 shooters drop ammunition 20 times on average, with a deviation of about
    // 3.2. The accepted 11 to 29 thus leaves nearly three deviations on each side, and chance
    // rarely breaks the test.
    EXPECT_THAT(dropped(Items::ammo), testing::AllOf(testing::Gt(10), testing::Lt(30)));

    const auto before = std::pair{dropped(Items::money), dropped(Items::ammo)};
    AIManager& actor = Take(PoolObjs::humans, Ahead(20));
    actor.aiAgressive = AIAgressive::shooter;
    actor.InitMission(false, {}, 0, true, true, false);
    actor.states->ExplosionHit(999, Fraction::Friend, StatesManager::ExplosFrom::Ground, true);
    // Compares both totals with those from before, because the shooters' pickups still lie about.
    EXPECT_EQ(std::pair(dropped(Items::money), dropped(Items::ammo)), before);
}

TEST_F(People, TheDancersOnTheBeachKeepOutOfStepUntilAShotScaresThemOff) {
    // Found by name, as nothing else here tells them from other people.
    const std::vector<Ref<AIManager>> dancers = street::All<AIManager>(
        [](const AIManager& brain) { return brain.Owner().Name() == "Dancer"; });
    ASSERT_EQ(dancers.size(), 4);
    std::set<float> steps;
    for (const Ref<AIManager>& dancer : dancers) {
        const Animator& animator = *dancer->states->anim;
        EXPECT_TRUE(animator.IsIn("ADance", 0) || animator.IsIn("BDance", 0) ||
                    animator.IsIn("CDance", 0) || animator.IsIn("DDance", 0));
        EXPECT_EQ(dancer->aiState, AIStates::stay);
        steps.insert(animator.Progress(0));
    }
    // Equal progress collapses to one entry in the set, so more than one entry means that at least
    // two of them are out of step.
    EXPECT_GT(steps.size(), 1);

    // Brings the player near enough for his shot to be heard by all four.
    player.PlaceAt(Beside(dancers[0]->Owner(), 8));
    RunSeconds(1);
    Photograph("beach-dancers");
    Hero().shootEvent.Raise(Hero(), {}, true, false);
    RunSeconds(0.5f);
    for (const Ref<AIManager>& dancer : dancers) EXPECT_EQ(dancer->aiState, AIStates::run);
}

// Four cases, a van and a bike, each with a passive driver and a shooter. The vehicle gets a
// scratch of 1 from the hero, and after 4.5 seconds the shooter has left it while the passive
// driver still sits there.
TEST_F(People, AShotDriverFleesOnceHeIsTrappedButAShooterComesStraightOut) {
    namespace fleet = content::fleet;
    for (const Recipe& recipe : {fleet::Car(CarKind::Van, Use::Pooled), fleet::Bike(Use::Pooled)}) {
        for (const AIAgressive temperament : {AIAgressive::passive, AIAgressive::shooter}) {
            const bool shoots = temperament == AIAgressive::shooter;
            AIManager& driver = Driver(recipe, temperament);
            AIVehicle& vehicle = *driver.m_AIVehicle;
            SCOPED_TRACE(fmt::format("{}, shooter: {}", vehicle.Owner().Name(), shoots));
            vehicle.HitVehicle(1, Hero(), Fraction::Friend);
            RunSeconds(4.5f);
            EXPECT_EQ(vehicle.Occupants().empty(), shoots);
            // The passive driver gets four more seconds to find that he is stuck and to leave on
            // foot. For the shooter this passes at once.
            ASSERT_TRUE(RunUntil([&] { return vehicle.Occupants().empty(); }, 4));
            EXPECT_EQ(driver.aiState, shoots ? AIStates::shoot : AIStates::run);
            EXPECT_EQ(vehicle.vehicleStatus, VehicleStatus::EmptyOn);
            // He must stand on the ground, not at the height of the seat he has left.
            EXPECT_NEAR(driver.Owner().Position().y, 0, 0.2f);
            driver.dgo->Pooling();
            // The next case spawns its vehicle on the same spot, so this one has to be gone
            // immediately.
            vehicle.Owner().DestroyNow();
        }
    }
}

TEST_F(People, ARiderIsPulledOffAndRunsAway) {
    AIManager& rider = Driver(content::fleet::Bike(Use::Pooled), AIAgressive::passive);
    Object& bike = rider.m_AIVehicle->Owner();
    player.PlaceAt(Beside(bike, -2));
    // A failed assertion inside Board only leaves Board, so it is wrapped to end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(player.Board(bike));
    RunSeconds(4);
    EXPECT_EQ(rider.aiState, AIStates::run);
    EXPECT_GT(street::MetresFromPlayer(rider), 6);
    EXPECT_NEAR(rider.Owner().Position().y, 0, 0.2f);
}

TEST_F(People, ADriverWhoIsGettingUpAsThePlayerDiesIsClearedAwayWithTheRest) {
    AIManager& driver =
        Driver(content::fleet::Car(CarKind::Van, Use::Pooled), AIAgressive::passive);
    driver.getOut = true;
    // Catches the driver half-way, when he is leaving the seat but is not yet out on the street.
    ASSERT_TRUE(RunUntil([&] { return driver.carStat == AICarStatus::StandUp; }, 5));
    Hero().ExplosionHit(9999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    // Waits until the hero is alive again, by which time the street has been cleared of people,
    // and the driver must not have been missed.
    ASSERT_TRUE(RunUntil([&] { return !Hero().states.isDead; }, 8));
    EXPECT_FALSE(driver.Owner().IsActive());
}

TEST_F(People, APoliceCrewStopsNearThePlayerAndOnlyTheBackSeatsShutTheirDoors) {
    PoliceManager::inst->PlusStar(1);
    // Sixteen metres from the player, so it comes to a halt almost at once and the crew gets out.
    AIVehicle& vehicle = CrewedPoliceCar(Ahead(16));
    Object& car = vehicle.Owner();
    CarComponents& parts = *car.Get<CarComponents>();
    const std::vector<Ref<AIManager>> crew = Crew(vehicle);
    const auto shooting = [&](int seat) { return crew[seat]->aiState == AIStates::shoot; };

    // The two in front are ready first. At that moment the back seats must still be busy with
    // their doors, as checked below.
    ASSERT_TRUE(RunUntil([&] { return shooting(0) && shooting(1); }, 6));
    EXPECT_TRUE(vehicle.stop);
    EXPECT_EQ(vehicle.vehicleStatus, VehicleStatus::EmptyOn);
    EXPECT_EQ(car.Get<DestroyGameObject>()->dis, 400);
    for (const int seat : {2, 3}) {
        EXPECT_EQ(crew[seat]->carStat, AICarStatus::CloseDoor) << "seat " << seat;
    }
    ASSERT_TRUE(RunUntil([&] { return shooting(2) && shooting(3); }, 3));
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(fmt::format("seat {}", seat));
        // Without a parent he is free of the car and would not be carried along with it.
        EXPECT_FALSE(crew[seat]->Owner().Parent());
        // Seats 0 and 1 leave their doors open at 45 degrees, while 2 and 3 have closed theirs to
        // within one degree.
        EXPECT_EQ(parts.doors[seat].open, seat < 2);
        EXPECT_NEAR(Angle(parts.doors[seat].door->LocalRotation(), kNoRotation), seat < 2 ? 45 : 0,
                    1);
    }
    EXPECT_THAT(parts.Occupants(), testing::IsEmpty());
}

TEST_F(People, OnceTheChaseIsOverThePoliceInCarsLeaveThePlayerAlone) {
    PoliceManager& police = *PoliceManager::inst;
    const int health = Hero().curHealth;
    police.PlusStar(1);
    const std::vector<Ref<AIManager>> closing = Crew(CrewedPoliceCar(Ahead(16)));
    // The chase is called off just when the driver has got out, with the others possibly still on
    // their way.
    ASSERT_TRUE(RunUntil([&] { return closing[0]->carStat == AICarStatus::OutCar; }, 6));
    police.MinusStar(1, false);
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::all_of(closing, [](const Ref<AIManager>& officer) {
                // Either answer will do: he has walked off, or he has already been cleared away.
                return !officer->Owner().IsActive() || officer->aiState == AIStates::walkAway;
            });
        },
        4))
        << "those who were getting out step into a chase that is over";
    // Compared with the value from before the chase, so not a single shot may have hit.
    EXPECT_EQ(Hero().curHealth, health);

    // One that was still on its way stands where it is, and its crew stays in.
    AIVehicle& late = CrewedPoliceCar(Ahead(45), -90);
    RunSeconds(8);
    // It started 45 metres away, so it has come less than five metres nearer in eight seconds.
    EXPECT_GT(street::MetresFromPlayer(late), 40);
    EXPECT_THAT(late.Occupants(), testing::SizeIs(4));
}

TEST_F(People, APoliceCarThatWasPullingUpAsTheChaseEndedJoinsTheNextOne) {
    PoliceManager& police = *PoliceManager::inst;
    police.PlusStar(1);
    AIVehicle& vehicle = CrewedPoliceCar(Ahead(45), -90);
    ASSERT_TRUE(RunUntil([&] { return vehicle.stop; }, 8));
    // The order to stop has been given but the car still rolls. Only in this window does the end
    // of the chase meet a car that is braking.
    ASSERT_GT(vehicle.carCon->Speed(), 3);
    police.MinusStar(1, false);
    EXPECT_TRUE(RunUntil([&] { return vehicle.carCon->Speed() < 0.5f; }, 5));
    // With the chase over nobody gets out, so the full crew is there for the next one.
    EXPECT_THAT(vehicle.Occupants(), testing::SizeIs(4));

    // Moves the player 40 metres back, so that the car has a longer way to go and its approach can
    // be measured.
    player.PlaceAt({kSpot.position - kRight * 40.0f, 90});
    const float away = street::MetresFromPlayer(vehicle);
    police.PlusStar(1);
    EXPECT_TRUE(RunUntil([&] { return street::MetresFromPlayer(vehicle) < away - 15; }, 8));
}

TEST_F(People, APoliceCarWhoseOfficerInTheBackDiesDrivesOnWithItsDriver) {
    PoliceManager::inst->PlusStar(1);
    AIVehicle& vehicle = CrewedPoliceCar(Ahead(45), -90);
    ASSERT_TRUE(RunUntil([&] { return vehicle.carCon->Speed() > 3; }, 4));
    // Seat 2 is in the back. Losing that officer must not be taken for the loss of the driver.
    AIManager& back = *Crew(vehicle).at(2);
    back.states->ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    ASSERT_TRUE(back.dead);
    const float away = street::MetresFromPlayer(vehicle);
    // Fifteen metres gained is more than a car without a driver should manage by rolling from this
    // speed.
    EXPECT_TRUE(RunUntil([&] { return street::MetresFromPlayer(vehicle) < away - 15; }, 6))
        << "it rolls to a stop as if nobody drove it";
}

TEST_F(People, ACarWhoseDriverDiesRollsOnToAStandstill) {
    AIVehicle& vehicle = SpawnTraffic();
    const auto speed = [&] { return Length(vehicle.rb->Velocity()); };
    ASSERT_TRUE(RunUntil([&] { return speed() > 6; }, 10));
    // The first occupant is the driver; he alone is killed and the car itself takes no damage.
    AIManager& driver = *vehicle.Occupants().at(0)->Get<AIManager>();
    driver.states->ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    const float before = speed();
    RunSeconds(1);
    // These two checks frame the roll: after one second it must have lost more than 0.5 of its
    // speed, yet still move faster than 1.
    EXPECT_LT(speed(), before - 0.5f) << "it drives on";
    EXPECT_GT(speed(), 1) << "it stops as if braked";
    EXPECT_TRUE(RunUntil([&] { return speed() < 0.3f; }, 15));
    const Vec3 rest = vehicle.Owner().Position();
    RunSeconds(2);
    // Once at rest it has to stay there, and not creep on or start again without a driver.
    EXPECT_LT(Distance(vehicle.Owner().Position(), rest), 0.3f);
}

TEST_F(People, ACarFasterThanAJogKillsAndTheKillIsThePlayersOnlyWhenHeDrives) {
    Object& car = Object::Spawn(content::fleet::Car(CarKind::Saloon, Use::Pooled), Ahead(30));
    AIVehicle& vehicle = *car.Get<AIVehicle>();
    // The contact is reported by hand with the speed set just before, so it does not matter that
    // car and victim stand far apart. Who drives is told by the vehicle's status alone.
    const auto runOver = [&](AIManager& person, float speed, VehicleStatus driver) {
        vehicle.vehicleStatus = driver;
        car.Get<Body>()->SetVelocity(kForward * speed);
        person.OnContactEnter({.other = car.Get<Collider>(),
                               .otherObject = Ref<Object>{car},
                               .otherBody = car.Get<Body>()});
        return person.dead;
    };
    // The limit lies between 5, which he survives, and 5.2, which kills.
    EXPECT_FALSE(runOver(Citizen(AIAgressive::passive, Ahead(5)), 5, VehicleStatus::AI));
    EXPECT_TRUE(runOver(Citizen(AIAgressive::passive, Ahead(6)), 5.2f, VehicleStatus::AI));
    RunFrames(2);
    // A death under a car that drives itself is nobody's crime. The same speed with the player at
    // the wheel brings the star.
    EXPECT_EQ(PoliceManager::inst->stars, 0);
    EXPECT_TRUE(runOver(Citizen(AIAgressive::passive, Ahead(7)), 5.2f, VehicleStatus::Player));
    RunFrames(2);
    EXPECT_EQ(PoliceManager::inst->stars, 1);

    // Somebody who has just stepped out of his own car by himself is spared for a moment.
    AIManager& driver =
        Driver(content::fleet::Car(CarKind::Van, Use::Pooled), AIAgressive::passive);
    driver.m_AIVehicle->HitVehicle(1, Hero(), Fraction::Friend);
    // He has no parent from the moment he leaves the car, and his time of grace is measured from
    // about here.
    ASSERT_TRUE(RunUntil([&] { return !driver.Owner().Parent(); }, 10));
    EXPECT_FALSE(runOver(driver, 8, VehicleStatus::AI));
    // At 1.4 seconds a speed of 8 still does him no harm, and at 1.6 it kills, so the protection
    // lasts about a second and a half.
    RunSeconds(1.4f);
    EXPECT_FALSE(runOver(driver, 8, VehicleStatus::AI));
    RunSeconds(0.2f);
    EXPECT_TRUE(runOver(driver, 8, VehicleStatus::AI));
}

TEST_F(People, WhoeverRunsSwervesFromWhatIsJustAheadOfHim) {
    struct Case {
        bool left, ahead, right;
        float swerve;  ///< Times his right.
    };
    // With the way ahead blocked he turns left unless the left is blocked too; then he turns
    // right, and with all three blocked he turns twice as far. An obstacle on one side pushes him
    // to the other, and one on each side cancels out.
    for (const Case& c : std::initializer_list<Case>{{false, true, false, -1},
                                                     {false, true, true, -1},
                                                     {true, true, false, 1},
                                                     {true, true, true, 2},
                                                     {true, false, false, 1},
                                                     {false, false, true, -1},
                                                     {true, false, true, 0},
                                                     {false, false, false, 0}}) {
        SCOPED_TRACE(fmt::format("left {}, ahead {}, right {}", c.left, c.ahead, c.right));
        AIManager& runner = Citizen(AIAgressive::passive, Ahead(6));
        runner.ChangeAIState(AIStates::run);
        const Object& body = runner.Owner();
        runner.states->inp.moveDirection = body.Forward();
        std::vector<Ref<Object>> posts;
        for (const auto [side, blocked] : {std::pair{-1, c.left}, {0, c.ahead}, {1, c.right}}) {
            if (!blocked) continue;
            // The three directions are straight ahead and 45 degrees to either side, in the
            // runner's own frame.
            const Vec3 way = body.ToWorldDirection(Normalize(Vec3{side, 0, 1}));
            Object& post = *posts.emplace_back(Object::Create("Post"));
            // A third of a metre above his feet and 0.7 metres away, so the post lies just ahead
            // of his body in that direction.
            post.SetPosition(body.Position() + kUp / 3.0f + way * 0.7f);
            post.Add<BoxCollider>(Vec3{0.2f});
        }
        // The sum is not normalised: left and ahead blocked gives forward plus one right, which is
        // a turn of 45 degrees.
        const Vec3 expected = body.Forward() + body.Right() * c.swerve;
        RunFrames(1);
        EXPECT_THAT(runner.states->inp.moveDirection, IsNear(expected, 1e-4f));
        // Removed at once, so that no post is left in the way of the next runner, who starts on
        // the same spot.
        for (const Ref<Object>& post : posts) post->DestroyNow();
        runner.dgo->Pooling();
    }
}

TEST_F(People, SomebodyWhoHasBurntRunsFromThePlayerButAnOfficerFightsOn) {
    // A shooter on purpose: after the fire even he must run, where a shot would have made him
    // draw.
    AIManager& citizen = Citizen(AIAgressive::shooter, Ahead(8));
    AIManager& officer = Take(PoolObjs::polices, Ahead(12));
    officer.InitPolice({}, 1, -1);
    for (AIManager* person : {&citizen, &officer}) {
        person->states->FlameHit();
        // The fire takes hold within the call itself, before any frame has run.
        EXPECT_EQ(person->aiState, AIStates::onFire);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(citizen.aiState, AIStates::run);
    EXPECT_EQ(officer.aiState, AIStates::shoot);
}

TEST_F(People, APassengerBoardsATaxiRidesAndWalksAwayWithoutBeingCounted) {
    Object& taxi = Object::Spawn(content::fleet::Car(CarKind::Taxi, Use::Pooled), Ahead(10));
    const CarComponents& parts = *taxi.Get<CarComponents>();
    AIManager& passenger = Take(PoolObjs::humans, Ahead(16));
    passenger.InitTaxi();
    passenger.TaxiComponent(taxi);
    ASSERT_TRUE(RunUntil([&] { return passenger.taxiStat == AITaxi::Sit; }, 10));
    // Seat 2 is in the back, and he must sit exactly on it, not merely somewhere inside the taxi.
    EXPECT_THAT(passenger.Owner().Position(), IsNear(parts.sitPoint[2]->Position(), 0.01f));
    // Reads the flag and clears it in one step. The check after he has got out then proves that
    // his leaving turns the control on again.
    EXPECT_TRUE(std::exchange(taxi.Get<CarController>()->canControl, false));

    passenger.getOut = true;
    ASSERT_TRUE(RunUntil([&] { return passenger.aiState == AIStates::walkAway; }, 6));
    EXPECT_THAT(parts.Occupants(), testing::IsEmpty());
    // The door he used must be shut behind him, or the taxi would drive on with it open.
    EXPECT_LT(Angle(parts.doors[2].door->LocalRotation(), kNoRotation), 1);
    EXPECT_TRUE(taxi.Get<CarController>()->canControl);

    // Turns the player away from him, so that he can be cleared without vanishing in plain sight.
    player.PlaceAt({kSpot.position, 270});
    EXPECT_TRUE(RunUntil([&] { return !passenger.Owner().IsActive(); }, 2));
    // He was never added to the counts, so his return to the pool must not push them below zero.
    EXPECT_EQ(Counts(), Four{});
}

TEST_F(People, TheCountsFallOnlyForWhatRaisedThemAndOnlyOnce) {
    CreateAI& spawner = *CreateAI::inst;
    // With false an officer is asked for. The call succeeds although nobody comes, because there
    // is no chase.
    Retry([&] { return spawner.CreateAIHuman(false); });
    EXPECT_EQ(Counts(), Four{}) << "No officer comes without a star";

    AIVehicle& pooled = SpawnTraffic();
    // One vehicle and its driver, who counts among the people.
    EXPECT_EQ(Counts(), (Four{1, 1, 0, 0}));
    // The parked taxi and bike were placed with the city and never counted, so clearing one and
    // wrecking the other must leave the counts alone.
    VehicleAt(content::places::kParkedTaxi).Get<DestroyGameObject>()->Pooling();
    VehicleAt(content::places::kParkedBikes[0]).Get<AIVehicle>()->HitVehicle(9999, {}, {});
    EXPECT_EQ(Counts(), (Four{1, 1, 0, 0}));
    // The second call finds the vehicle already in the pool and must not count it down again.
    for (int twice = 0; twice < 2; ++twice) pooled.Owner().Get<DestroyGameObject>()->Pooling();
    EXPECT_EQ(Counts(), Four{});

    SpawnTraffic().HitVehicle(9999, {}, Fraction::Enemy);
    // A wreck leaves the count of vehicles at once, but its dead driver is still counted until his
    // body is cleared.
    EXPECT_EQ(Counts(), (Four{1, 0, 0, 0}));
    RunSeconds(2);
    EXPECT_EQ(Counts(), Four{}) << "The dead driver lies unseen";

    // Destroyed outright and not pooled, the vehicle must still take itself and its driver off the
    // counts.
    SpawnTraffic().Owner().DestroyNow();
    EXPECT_EQ(Counts(), Four{});

    PoliceManager::inst->PlusStar(2);
    Retry([&] {
        return spawner.InstantiatePoliceVehicle(spawner.NodeDistance(1600, 6400, false)->Owner());
    });
    Retry([&] { return spawner.CreateAIHuman(false); });
    Retry([&] { return spawner.CreateAIHuman(true); });
    // The number of officers depends on the crew of the car, so it is read from the street. The
    // one walker and the one police car are fixed.
    EXPECT_EQ(Counts(), (Four{1, 0, static_cast<int>(street::Officers().size()), 1}));
    // The hero's death must empty the street and bring the four counts back to zero together.
    Hero().ExplosionHit(9999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    ASSERT_TRUE(RunUntil([&] { return !Hero().states.isDead; }, 8));
    EXPECT_EQ(Counts(), Four{});
    EXPECT_THAT(street::Officers(), testing::IsEmpty());
}

TEST_F(People, DriversAndTheDeadInSightCountAsPeopleAndOnlyWalkersWaitForTheCap) {
    GameManager& hub = *GameManager::instance;
    hub.maxHumans = 3;
    hub.maxVehicles = 2;
    CreateAI::inst->CreateObjects(true);
    // Counts the living by looking at the street itself: walkers plus everyone seated in traffic.
    // It is held against the hub's running count.
    const auto out = [] {
        int people = static_cast<int>(street::Walkers().size());
        for (const Ref<AIVehicle>& vehicle : street::Traffic())
            people += static_cast<int>(vehicle->Occupants().size());
        return people;
    };

    // Traffic comes out whatever the count of people says, so its drivers take it over the cap.
    ASSERT_TRUE(RunUntil([&] { return hub.currentVehicles == hub.maxVehicles; }, 30));
    RunSeconds(3);
    const int walkers = static_cast<int>(street::Walkers().size());
    // The two drivers take the total over 3, while the walkers alone never exceed the cap.
    EXPECT_GT(hub.currentHumans, hub.maxHumans);
    EXPECT_LE(walkers, hub.maxHumans);
    EXPECT_EQ(hub.currentHumans, out());
    EXPECT_EQ(street::Traffic().size(), 2u);

    // A body in plain sight keeps its place until the player looks away.
    AIManager& victim = *street::Walkers().at(0);
    // Moved through the navigation agent to eight metres in front of the player, so that he dies
    // in full view.
    victim.navAgent->Warp(Ahead(8));
    victim.states->ExplosionHit(999, Fraction::Enemy, StatesManager::ExplosFrom::Ground, true);
    RunSeconds(3);
    ASSERT_TRUE(victim.dgo->myBody->IsVisible());
    EXPECT_TRUE(victim.Owner().IsActive());
    // The dead man is no longer among the walkers but still holds his place in the count, hence
    // one more than the street shows.
    EXPECT_EQ(hub.currentHumans, out() + 1);
    EXPECT_EQ(street::Walkers().size(), walkers - 1u);

    player.PlaceAt({kSpot.position, 270});
    ASSERT_TRUE(RunUntil([&] { return !victim.Owner().IsActive(); }, 2));
    EXPECT_EQ(hub.currentHumans, out());
    // Nobody takes his place while the drivers keep the count at the cap; given one more, a walker.
    hub.maxHumans = hub.currentHumans + 1;
    // Raising the cap by one makes room for a single newcomer, and the number of walkers is back
    // where it was.
    EXPECT_TRUE(RunUntil([&] { return std::ssize(street::Walkers()) == walkers; }, 2));
    EXPECT_EQ(hub.currentHumans, out());
}

TEST_F(People, AnAbandonedCarComesBackFromThePoolAsGoodAsNew) {
    PoolerForAI& pools = *PoolerForAI::instance;
    // With the pool empty and a single recipe to build from, the next vehicle asked for has to be
    // this same car.
    pools.poolVehicles.clear();
    pools.vehicles = {content::fleet::Car(CarKind::Saloon, Use::Pooled)};
    AIVehicle& car = SpawnTraffic();
    const DestroyGameObject& despawner = *car.Owner().Get<DestroyGameObject>();
    const auto asNew = std::pair{car.maxSpeed, despawner.dis};

    // A passive driver leaves the car and runs, which turns it into an abandoned one.
    car.Occupants()[0]->Get<AIManager>()->aiAgressive = AIAgressive::passive;
    car.stop = true;
    car.HitVehicle(1, Hero(), Fraction::Friend);
    ASSERT_TRUE(RunUntil([&] { return !car.Owner().IsActive(); }, 10));
    const Door& door = car.Owner().Get<CarComponents>()->doors[0];
    // Makes sure that being abandoned really changed these values. Otherwise their equality after
    // the return would prove nothing.
    ASSERT_NE(std::pair(car.maxSpeed, despawner.dis), asNew);

    // The same address: it is the old car brought back, not a new one that would be clean anyway.
    ASSERT_EQ(&SpawnTraffic(), &car);
    EXPECT_EQ(std::pair(car.maxSpeed, despawner.dis), asNew);
    // The door belongs to that same car, so it shows whether the one the driver left by has been
    // shut again.
    EXPECT_FALSE(door.open);
}

TEST_F(People, ACarBroughtBackFromAOneWayRoadKeepsToItsLaneOnATwoWayRoad) {
    CreateAI& spawner = *CreateAI::inst;
    const std::vector<Ref<Node>> all = spawner.nodes;
    const Vec3 hero = Hero().Owner().Position();
    const auto metres = [&](const Node& node) { return Distance(node.Owner().Position(), hero); };

    // At the start of a road far off, where the car is soon cleared away and brought back.
    AIVehicle* car = nullptr;
    for (const Ref<Node>& node : all) {
        // Only the first waypoint of a one-way road at least 200 metres away will do.
        if (node->mode != Node::kOneWay || !node->firistNode || metres(*node) < 200) continue;
        // With a single waypoint on offer the car can only start here.
        spawner.nodes = {node};
        if (spawner.InstantiateVehicle(*node)) {
            car = &*street::Traffic().at(0);
            break;
        }
    }
    ASSERT_TRUE(car);

    // Half-way along a straight two-way road, with room to drive either way.
    const auto midway = std::ranges::find_if(all, [&](const Ref<Node>& node) {
        // The place among the siblings is the place along the road. At least two waypoints must
        // lie on either side, so a road of five allows only the middle one.
        const int place = node->Owner().SiblingIndex();
        return node->mode == Node::kTwoWay && std::abs(metres(*node) - 95) < 10 && place >= 2 &&
               place + 3 <= node->Owner().Parent()->ChildCount();
    });
    ASSERT_NE(midway, all.end());
    const Node& waypoint = **midway;
    // Now the only waypoint to come back to, so the pooled car must turn up on the two-way road.
    spawner.nodes = {*midway};
    ASSERT_TRUE(RunUntil([&] { return car->currentNode == waypoint.Owner(); }, 5));
    // Nowhere to be brought back to, should it stray beyond its despawn distance.
    spawner.nodes.clear();

    const Vec3 along = Normalize(Level(car->Owner().Forward()));
    // A quarter turn to the right in the plane: driving along z gives x.
    const Vec3 right{along.z, 0, -along.x};
    RunSeconds(3);
    const Vec3 moved = car->Owner().Position() - waypoint.Owner().Position();
    // Checked first, since a car that stands still could keep its distance from the middle without
    // steering at all.
    ASSERT_GT(Dot(moved, along), 10) << "It drives on";
    // The part of the way across the road must equal the lane's offset. A car that still behaved
    // as on a one-way road would run down the middle.
    EXPECT_NEAR(Dot(moved, right), waypoint.widthDistance, 1);
}

TEST_F(People, ThePlayersCarIsNeverClearedAwayUnderHim) {
    for (const Use use : {Use::Pooled, Use::Parked}) {
        Object& car = Object::Spawn(content::fleet::Car(CarKind::Police, use),
                                    Ahead(use == Use::Pooled ? 10 : 30));
        player.PlaceAt(Beside(car, -2.5f));
        ASSERT_NO_FATAL_FAILURE(player.Board(car));
        // Asks for the car to be cleared while the player sits in it. He is attached to it, so he
        // would vanish along with it.
        car.Get<DestroyGameObject>()->Pooling();
        RunFrames(2);
        ASSERT_TRUE(GameManager::instance->player);
        EXPECT_TRUE(Hero().Owner().IsActive());
        // Gets out before the next round, which boards a car of the other use further down the
        // street.
        player.GetOut();
    }
}

}  // namespace
