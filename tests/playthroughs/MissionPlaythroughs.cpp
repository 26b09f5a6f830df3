/*
 * Plays the queued missions by simulated walking, driving, flying and shooting, to a win or to a
 * loss with a retry and a give-up. A test writes the saved queue position first and enters the
 * city after that, then takes the mission at its start point. Money and clock are read once the
 * talk is over, so that the reward and the duration are measured from there. Wins are judged by
 * the money that arrives and, in some tests, by what is saved and what opens next. Losses run
 * through one parameterised test that checks the mission runner, the player and the queue after
 * each step.
 */
#include "content/city/Places.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/MissionTimer.h"
#include "missions/starts/QueueMissions.h"
#include "platform/navigation/NavMesh.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "playthroughs/Street.h"
#include "population/police/PoliceManager.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// Reads the saved figure, which can lag behind the money in hand. Callers poll until the two are
// equal to know that a win has been written.
int SavedMoney() {
    return save::kMoney.Get();
}

/// Where each mission stands in the queue.
enum class Queued { Diamonds, Course, Rings, Snipers, Gunship, Tanks };

// The enumerator's value is the number saved, so the order of Queued must match the order of the
// queue: Rings writes 2. Call it before EnterCity, as the tests here do.
void OpenUpTo(Queued furthest) {
    save::kMissionQueue.Set(static_cast<int>(furthest));
}

/// After a win at the furthest open start point: the reward is paid and saved, that start point
/// counts down, and the next one is in the city.
void ExpectWon(Playthrough& play, const std::function<bool(float)>& runUntilSaved, Queued won,
               int reward, int moneyBefore) {
    (void)play;
    const QueueMissions& queue = *QueueMissions::Instance();
    // One number serves as the place in queue.missions and as the queue value before the win. For
    // Snipers it is 3, so 4 is expected to be saved and missions[4] to be open.
    const int index = static_cast<int>(won);
    // The wait comes first, because the checks below read what the win leaves behind.
    EXPECT_TRUE(runUntilSaved(10)) << "the win was not saved";
    // At least, not exactly, so that other money gained on the way does not fail the test.
    EXPECT_GE(PlayerManager::inst->money, moneyBefore + reward);
    EXPECT_EQ(save::kMissionQueue.Get(), index + 1);
    const Ref<MissionTimer> start = queue.missions[index].misStart->Get<MissionTimer>();
    EXPECT_GT(start->TimeLeft(), 0) << "no cooldown";
    // The last mission has no successor: for Tanks index + 1 is 6, which is past the end of a
    // queue of six.
    if (index + 1 < std::ssize(queue.missions)) {
        EXPECT_TRUE(queue.missions[index + 1].misStart->IsActive()) << "the next one is not open";
    }
}

TEST_F(Playthrough, MissionCourse) {
    OpenUpTo(Queued::Course);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kCourseStart), 3);
    EXPECT_FALSE(warned) << "only the gunship asks first";
    EXPECT_EQ(MessageOnScreen(), "Get to the end!");
    // Started after the talk, so the time printed is that of the course and not of the reading.
    const float began = Clock::Now();
    const int before = Money();

    // A fatal failure inside a helper only returns from that helper. The macro ends the test as
    // well, so that nobody waits for a reward that cannot come.
    ASSERT_NO_FATAL_FAILURE(CrossTheCourse());
    // The reward need not arrive in the moment of the finish, so it is polled for up to 15 s. With
    // 100 in hand before, the wait ends at 800.
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 700; }, 15));
    const float seconds = Clock::Now() - began;
    // The cast cuts the fraction off while the printed line rounds it: 42.9 s is recorded as 42
    // and printed as 43.
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The course took %.0f s\n", seconds);
    EXPECT_FALSE(RepeatMissionManager::inst->missionOn);
}

TEST_F(Playthrough, AMissionIsGivenUpFromThePauseMenu) {
    OpenUpTo(Queued::Course);
    EnterCity();
    // Shows that the button is absent without a mission, which gives its appearance in the pause
    // menu below a meaning.
    EXPECT_EQ(FindOnScreen("Give up"), nullptr) << "no mission, nothing to give up";
    TakeMission(places::kCourseStart);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    RunSeconds(3);

    hands.Press(Key::Escape);
    // An ASSERT, because the next line dereferences what was found.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Give up")); }, 3));
    hands.Click(*FindOnScreen("Give up"));
    ASSERT_TRUE(RunUntil([&] { return !runner.missionOn; }, 10));
    RunSeconds(3);
    // Giving up must also clear what the mission had placed, not just switch the mission off.
    EXPECT_TRUE(runner.missionObjects.empty());
    // The menu was open when he gave up, so a clock left at another scale would show here.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(FindOnScreen("Resume"), nullptr) << "the pause menu is closed";
}

TEST_F(Playthrough, MissionRings) {
    OpenUpTo(Queued::Rings);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kRingsStart), 3);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    const int before = Money();
    const float began = Clock::Now();
    // Handed to FlyTheRings to be filled in, and printed below as the narrowest margin on the
    // clock.
    float leastLeft = 0;
    ASSERT_NO_FATAL_FAILURE(FlyTheRings(leastLeft));
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 900; }, 15));
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The rings took %.0f s, with %.1f s to spare at the closest\n", seconds, leastLeft);
    EXPECT_FALSE(runner.missionOn);
}

TEST_F(Playthrough, MissionGunship) {
    // The carbine from the towers' roofs.
    Own(weapon_id::kM16, 900);
    OpenUpTo(Queued::Gunship);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kGunshipStart), 3);
    // The counterpart of the course test, which expects no warning.
    EXPECT_TRUE(warned) << "the battle asks before it begins";
    EXPECT_EQ(MessageOnScreen(), "Defeat helicopter!");
    // The vest that waits by the bandstand.
    EXPECT_TRUE(player.HeadFor({-121, 0.12f, -212}, 10, 0.5f));
    TakeFromPanel({"Light", "Carbine"});
    const int before = Money();
    const float began = Clock::Now();
    ASSERT_NO_FATAL_FAILURE(FightTheGunship());
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1600; }, 20));
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The gunship took %.0f s, leaving him %d health and %d armour\n", seconds,
                Hero().curHealth, Hero().curArmor);
}

TEST_F(Playthrough, TheGunshipFallsToWhatLiesInThePark) {
    // Only the pistol of a new game.
    OpenUpTo(Queued::Gunship);
    EnterCity();
    int rounds = 0;
    // Rules out a carbine from the start, since the count of rounds below has to come from the
    // park alone.
    ASSERT_FALSE(PlayerManager::inst->HaveWeapon(weapon_id::kM16, rounds));
    EXPECT_EQ(TakeMission(places::kGunshipStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Defeat helicopter!");
    const int before = Money();
    const float began = Clock::Now();

    constexpr int kMagazines = 8;
    GatherTheParkMagazines();
    ASSERT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kM16, rounds));
    // Eight magazines of 30 make 240 rounds. A magazine missed on the way leaves 210 and fails
    // here, before the fight.
    EXPECT_EQ(rounds, kMagazines * 30);
    TakeFromPanel({"Light", "Carbine"});
    // Owning the carbine is not enough: the panel must have put it in his hand, or the rounds read
    // next would be another weapon's.
    ASSERT_EQ(Hero().curWeapon->w_actual->id, weapon_id::kM16);
    EXPECT_EQ(RoundsInHand(), kMagazines * 30);
    ASSERT_NO_FATAL_FAILURE(FightTheGunship());
    // Read straight after the fight, before the wait for the reward.
    const int left = RoundsInHand();
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1600; }, 20));
    EXPECT_FALSE(Hero().states.isDead);
    const float seconds = Clock::Now() - began;
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf(
        "The park's magazines brought it down in %.0f s, with %d rounds, %d health and %d "
        "armour left\n",
        seconds, left, Hero().curHealth, Hero().curArmor);
}

TEST_F(Playthrough, MissionTanks) {
    OpenUpTo(Queued::Tanks);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kTanksStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Destroy enemy tanks");
    const int before = Money();
    const float began = Clock::Now();
    PickUpTheDepotLaunchers();
    int rockets = 0;
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(weapon_id::kRpg, rockets));
    // Exactly four, so he must have come without rockets and have picked up every launcher, at one
    // rocket each.
    EXPECT_EQ(rockets, 4);
    ASSERT_NO_FATAL_FAILURE(DestroyTheTanks());
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 2000; }, 20));
    // Taken before ExpectWon, whose wait for the save can last up to 10 s and would otherwise be
    // counted.
    const float seconds = Clock::Now() - began;
    // The lambda gets the longest wait in seconds from ExpectWon and ends early, as soon as the
    // saved money equals the money in hand.
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Tanks, 2000, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The tanks took %.0f s, leaving him %d health\n", seconds, Hero().curHealth);
}

TEST_F(Playthrough, TheDepotIsTakenByStoppingACarOnItsMark) {
    // An empty city, so that the drive is all that there is to mind.
    save::kTrafficVehicles.Set(0);
    save::kTrafficPeople.Set(0);
    OpenUpTo(Queued::Tanks);
    EnterCity();
    Object& car = VehicleAt(places::kParkedCars[4]);
    player.PlaceAt(Beside(car, -2.4f));
    ASSERT_NO_FATAL_FAILURE(player.Board(car));
    // Along the streets to the one in front of the depot, then in onto the mark.
    const Vec3 mark = places::kTanksStart.position;
    // The mark lies off the road, so the route is planned to a road point near it and the last
    // stretch is driven directly.
    const std::optional<Vec3> street = NavMesh::Sample(mark, 40, kRoadMask);
    ASSERT_TRUE(street);
    // The car is parked, so its own way onto the road is needed too: the path below is searched
    // between two points on the road.
    const std::optional<Vec3> onRoad = NavMesh::Sample(player.Position(), 40, kRoadMask);
    ASSERT_TRUE(onRoad);
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(*onRoad, 5, 2));
    NavPath path;
    ASSERT_TRUE(NavMesh::FindPath(*onRoad, *street, kRoadMask, path));
    // The macro stands inside the loop, so the first corner he fails to reach ends the test
    // instead of sending him on to the next.
    for (const Vec3 corner : path.corners) ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 8, 4));
    ASSERT_NO_FATAL_FAILURE(player.DriveTo(mark, 3, 1));
    // The car has to come to rest on the mark before the talk is waited for.
    player.Stop();
    ASSERT_TRUE(RunUntil([] { return DialogueUp(); }, 3)) << "no talk for the driver";
    RunSeconds(1);
    Photograph("depot-by-car");
    EXPECT_EQ(ReadTalk(), 3);
    // Reading the talk to its end must leave him out of the car, with the mission running.
    EXPECT_NE(Hero().curState, CharState::car) << "he stepped out for the talk";
    EXPECT_EQ(MessageOnScreen(), "Destroy enemy tanks");
}

TEST_F(Playthrough, MissionSnipers) {
    // The carbine from the towers' roofs.
    Own(weapon_id::kM16, 900);
    OpenUpTo(Queued::Snipers);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kSnipersStart), 3);
    EXPECT_EQ(MessageOnScreen(), "找出并惩罚所有杀手");
    const int before = Money();
    const float began = Clock::Now();
    ASSERT_NO_FATAL_FAILURE(ShootTheSnipers());
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 1200; }, 20));
    const float seconds = Clock::Now() - began;
    // Checks what the reward alone does not show: the save, the cooldown of this start point and
    // the opening of the gunship's.
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Snipers, 1200, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The snipers took %.0f s, leaving him %d health\n", seconds, Hero().curHealth);
}

/// The hunt picks one of its two rows of towers at random, south or north of the avenue. Each of
/// these seeds of the game makes it pick one of them.
struct DiamondRow {
    // Used in messages and as the suffix of the test's name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::uint64_t seed;
    /// Of the street where the hunt puts him.
    float startZ;
};

class MissionDiamonds : public Playthrough, public testing::WithParamInterface<DiamondRow> {};

TEST_P(MissionDiamonds, AreFoundByTheRopeAndClimbing) {
    const DiamondRow& row = GetParam();
    // Set before the relaunch, so that the new run of the game starts from this seed. The queue is
    // written after it, for the same run.
    options.seed = row.seed;
    Relaunch();
    OpenUpTo(Queued::Diamonds);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kDiamondsStart), 3);
    EXPECT_EQ(MessageOnScreen(), "Find all diamonds!");
    // Catches a seed that no longer leads to its row. For South, z must lie between -89 and -79;
    // the North row at 84 would stop the test here.
    ASSERT_NEAR(player.Position().z, row.startZ, 5) << "not in front of the " << row.name << " row";
    const int before = Money();
    const float began = Clock::Now();

    ASSERT_NO_FATAL_FAILURE(HuntDiamonds());
    EXPECT_TRUE(RunUntil([&] { return Money() >= before + 500; }, 20));
    const float seconds = Clock::Now() - began;
    ExpectWon(
        *this, [&](float most) { return RunUntil([&] { return SavedMoney() == Money(); }, most); },
        Queued::Diamonds, 500, before);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("The diamonds on the %s row took %.0f s\n", row.name, seconds);
}

// Runs the hunt twice, once for each row, with South and North as the names of the runs.
INSTANTIATE_TEST_SUITE_P(Playthrough, MissionDiamonds,
                         testing::Values(DiamondRow{"South", 1, -84}, DiamondRow{"North", 2, 84}),
                         [](const testing::TestParamInfo<DiamondRow>& info) {
                             return info.param.name;
                         });

/// How a player loses each mission: in the water under the course, when the rings' clock runs out,
/// or under enemy fire. The diamond hunt cannot fail, and nothing on its roofs hurts him, so there
/// he turns on a passer-by and dies at the hands of the police.
enum class Downfall {
    FallsInTheWater,
    StandsInTheOpen,
    TurnsOnAPasserBy,
    WaitsForTheClock,
};

// One way to lose one mission. The field open is read only for StandsInTheOpen; the other entries
// leave it at zero.
struct Loss {
    const char* name;
    Queued queued;
    content::Place start;
    Downfall downfall;
    /// Where he stands and waits to be shot.
    Vec3 open{0};
};

class MissionRetryAndGiveUp : public Playthrough, public testing::WithParamInterface<Loss> {
protected:
    /// Until the death panel offers a retry. False if it never does.
    bool Die() {
        // Each case only sets the loss in motion. The shared wait below the switch sees it
        // through.
        switch (GetParam().downfall) {
            case Downfall::FallsInTheWater:
                // Off the side of the course's first beam.
                EXPECT_TRUE(player.HeadFor({27, 0.1f, -506}, 10, 0.8f));
                // The result is dropped on purpose: he is meant to fall on the way, not to arrive.
                player.HeadFor({36, -2, -495}, 8, 0.5f);
                break;
            case Downfall::StandsInTheOpen:
                player.WalkTo(places::OnLand(GetParam().open.x, GetParam().open.z, 0), 1.5f);
                break;
            case Downfall::TurnsOnAPasserBy: ShootAPasserBy(); break;
            // Nothing to do, as the mission's own clock brings the loss.
            case Downfall::WaitsForTheClock: break;
        }
        // One limit for all the downfalls, so it has to outlast the slowest of them.
        return RunUntil([] { return static_cast<bool>(FindOnScreen("Retry")); }, 150);
    }

    /// The pistol on the nearest walker, until the police want him. One who runs off beyond
    /// reach and out of sight is given up for whoever is then the nearest.
    void ShootAPasserBy() {
        constexpr float kGivesUpMetres = 25;
        TakeFromPanel({"Pistols", "Pistol"});
        // Taking the front of an empty list would be undefined. If this fails, only this helper
        // returns, and Die still goes on to its wait.
        ASSERT_TRUE(RunUntil([] { return !street::Walkers().empty(); }, 10)) << "nobody about";
        Ref<StatesManager> victim = street::Walkers().front()->Owner().Get<StatesManager>();
        // Held through the whole loop and lifted after it, so there must be no early return in
        // between.
        hands.Hold(Key::MouseRight);
        // Ends with the first star, or after 40 shots if the police never take notice.
        for (int shot = 0; shot < 40 && PoliceManager::inst->stars == 0; ++shot) {
            // A living walker 30 m away is given up, while a dead one at the same distance stays
            // the target. One who is no longer active is dropped at once.
            const bool gone =
                !victim->Owner().IsActive() ||
                (!victim->states.isDead && street::MetresFromPlayer(*victim) > kGivesUpMetres);
            if (gone && !street::Walkers().empty())
                victim = street::Walkers().front()->Owner().Get<StatesManager>();
            // An empty magazine would waste the shots that the loop counts, so he reloads and
            // waits before he aims.
            if (Hero().curWeapon->curAmmo == 0) {
                hands.Press(Key::R);
                RunSeconds(2);
            }
            const Vec3 him = victim->Owner().Position();
            if (Distance(him, player.Position()) > 12) player.HeadFor(him, 3, 8);
            // A walker moves on while the crosshair comes round, so it is set on him again.
            const auto chest = [&] {
                // Aims 1.2 m above the feet of someone standing, but 0.3 m above the ground for
                // someone lying dead.
                return victim->Owner().Position() + kUp * (victim->states.isDead ? 0.3f : 1.2f);
            };
            player.AimAt(chest());
            player.AimAt(chest());
            hands.Press(Key::MouseLeft);
            RunSeconds(0.4f);
        }
        hands.Lift(Key::MouseRight);
        EXPECT_GT(PoliceManager::inst->stars, 0) << "nobody came for him";
    }

    // The count starts at 0, and whether he has the launcher is ignored: only the number matters
    // to the comparisons.
    static int Rockets() {
        int rockets = 0;
        (void)PlayerManager::inst->HaveWeapon(weapon_id::kRpg, rockets);
        return rockets;
    }
};

TEST_P(MissionRetryAndGiveUp, AfterADeath) {
    const Loss& loss = GetParam();
    const bool busyStreets = loss.downfall == Downfall::TurnsOnAPasserBy;
    if (busyStreets) {
        // This loss needs walkers and police, so the traffic settings are reset before the city is
        // entered.
        save::kTrafficPeople.Reset();
        save::kTrafficVehicles.Reset();
        Own(weapon_id::kPistol, 36);
    }
    OpenUpTo(loss.queued);
    EnterCity();
    // Read before the talk, because a retry has to bring back this number and not what he picked
    // up during the mission.
    const int rocketsBefore = Rockets();
    TakeMission(loss.start);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    RunSeconds(1);
    const int before = Money();
    const Vec3 began = player.Position();
    const auto placed = [&] {
        // Counts only the references that still hold an object, so empty entries in the list do
        // not hide a loss.
        return std::ranges::count_if(runner.missionObjects,
                                     [](const Ref<Object>& o) { return bool(o); });
    };
    const auto spawned = placed();

    ASSERT_TRUE(Die()) << "he never died";
    hands.Click(*FindOnScreen("Retry"));
    // Both are needed: the mission running again and the player alive in it.
    ASSERT_TRUE(RunUntil([&] { return runner.missionOn && !Hero().states.isDead; }, 10));
    RunSeconds(3);
    EXPECT_TRUE(runner.second);
    EXPECT_EQ(runner.counter, 0);
    EXPECT_EQ(placed(), spawned) << "what the mission placed is back";
    EXPECT_EQ(Rockets(), rocketsBefore) << "the rockets he had before the talk are his again";
    if (loss.queued == Queued::Tanks) {
        // The launchers by the gate are back, one rocket each.
        for (const Place& launcher : places::kTanksLaunchers)
            EXPECT_TRUE(player.HeadFor(launcher.position, 5, 0.4f));
        // Measured against the count before the talk: from 0 he must reach 4, which shows that all
        // the launchers were placed again.
        EXPECT_EQ(Rockets(), rocketsBefore + 4);
        // Walks him back from the launchers, or the check below that he is within 10 m of the
        // start would fail.
        EXPECT_TRUE(player.HeadFor(began, 10, 1));
    }
    EXPECT_EQ(PoliceManager::inst->stars, 0);
    // The sign of z is dropped because a retry may choose the other row: a start at -84 and a
    // retry at 84 both count as 84.
    if (loss.queued == Queued::Diamonds) {
        // Either row, picked anew.
        EXPECT_NEAR(std::abs(player.Position().z), std::abs(began.z), 5);
    } else {
        EXPECT_LT(Distance(Level(player.Position()), Level(began)), 10) << "back at the start";
    }

    if (busyStreets) {
        // A retry leaves the city empty, so nobody is about to pick a fight with: he gives up
        // from the pause menu instead.
        EXPECT_TRUE(street::Walkers().empty());
        hands.Press(Key::Escape);
    } else {
        ASSERT_TRUE(Die()) << "he never died the second time";
    }
    // The death panel and the pause menu both offer this button, so the two branches meet here.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Give up")); }, 10));
    hands.Click(*FindOnScreen("Give up"));
    ASSERT_TRUE(RunUntil([&] { return !runner.missionOn; }, 10));
    RunSeconds(3);
    EXPECT_TRUE(runner.missionObjects.empty());
    // Neither the loss, the retry nor the giving up may pay or cost him anything.
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(save::kMissionQueue.Get(), static_cast<int>(loss.queued)) << "a loss opens nothing";
}

// Six losses, one for each mission in the queue. Only the snipers, the gunship and the tanks need
// a place to stand.
INSTANTIATE_TEST_SUITE_P(
    Playthrough, MissionRetryAndGiveUp,
    testing::Values(
        Loss{"Diamonds", Queued::Diamonds, places::kDiamondsStart, Downfall::TurnsOnAPasserBy},
        Loss{"Course", Queued::Course, places::kCourseStart, Downfall::FallsInTheWater},
        Loss{"Rings", Queued::Rings, places::kRingsStart, Downfall::WaitsForTheClock},
        Loss{"Snipers",
             Queued::Snipers,
             places::kSnipersStart,
             Downfall::StandsInTheOpen,
             {-46, 0, 240}},
        Loss{"Gunship", Queued::Gunship, places::kGunshipStart, Downfall::StandsInTheOpen,
             places::kGunshipSite.position},
        Loss{
            "Tanks", Queued::Tanks, places::kTanksStart, Downfall::StandsInTheOpen, {280, 0, 300}}),
    [](const testing::TestParamInfo<Loss>& info) { return info.param.name; });

}  // namespace
