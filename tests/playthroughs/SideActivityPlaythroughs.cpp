#include "game/pickups/Item.h"
#include "game/profile/PlayerManager.h"
#include "missions/secrets/ShootingAch.h"
#include "platform/scene/Scenes.h"
#include "playthroughs/Playthrough.h"
#include "population/police/PoliceManager.h"
#include "support/AnalyticsWatch.h"

namespace {

using namespace Corvane;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
namespace places = content::places;

constexpr int kRevolver = weapon_id::kRevolver;
constexpr int kPistol = weapon_id::kPistol;

TEST_F(Playthrough, CashMachine) {
    const content::Place& machine = places::kHarbourCashMachine;
    const Vec3 ahead = machine.Rotation() * kForward;
    // From a few steps out in front of the machine, up to its screen.
    const auto walkUpToTheMachine = [&] {
        player.PlaceAt({machine.position + ahead * 4.0f, machine.yaw + 180});
        player.HeadFor(machine.position + ahead * 0.9f, 4, 0.3f);
        RunSeconds(0.3f);
    };
    const Calendar::Time firstDay = *options.calendar;
    // The game started again on the same profile, with the calendar so far from the first day.
    const auto comeBackAfter = [&](Calendar::Tick moved, int revolverRounds = 0) {
        options.calendar = firstDay + moved;
        Relaunch();
        if (revolverRounds > 0) Own(kRevolver, revolverRounds);
        EnterCity();
    };

    EnterCity();
    walkUpToTheMachine();
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(MessageOnScreen(), "收到的现金 +300");
    Photograph("cash-machine-pays");

    player.Hold({Key::S}, 1.2f);
    walkUpToTheMachine();
    EXPECT_EQ(Money(), 300);
    EXPECT_THAT(MessageOnScreen(), StartsWith("账户上没钱了，等等09分 "));

    // A clock set back makes the wait longer, and does not let the machine pay.
    comeBackAfter(-1h);
    walkUpToTheMachine();
    EXPECT_EQ(Money(), 300);
    EXPECT_THAT(MessageOnScreen(), StartsWith("账户上没钱了，等等70分 "));

    // The wait runs on while the game is closed.
    comeBackAfter(11min);
    walkUpToTheMachine();
    EXPECT_EQ(Money(), 600);

    // Shot to pieces, it spills its money and calls the police.
    comeBackAfter(25min, 24);
    player.PlaceAt({machine.At({2, 0, 6}), machine.yaw + 200});
    TakeFromPanel({"Pistols", "Revolver"});
    RunSeconds(0.5f);
    const auto notes = [] {
        return std::ranges::count_if(FindAllByType<Item>(), [](const Ref<Item>& item) {
            return item->destroy && item->item == Items::money;
        });
    };
    for (int shot = 0; shot < 8 && notes() == 0; ++shot) {
        player.AimAt(machine.position + kUp * 1.2f);
        hands.Press(Key::MouseLeft);
        RunSeconds(0.8f);
    }
    EXPECT_EQ(notes(), 2);
    EXPECT_EQ(PoliceManager::inst->stars, 1);
    Photograph("cash-machine-broken");
    const int starsBefore = PoliceManager::inst->stars;
    player.AimAt(machine.position + kUp * 1.2f);
    hands.Press(Key::MouseLeft);
    RunSeconds(0.8f);
    EXPECT_EQ(PoliceManager::inst->stars, starsBefore) << "a broken machine counted a hit";

    // He picks the notes up, and the machine has nothing more for him.
    const int beforeLoot = Money();
    for (const Ref<Item>& note : FindAllByType<Item>()) {
        if (note && note->destroy) player.HeadFor(note->Owner().Position(), 4, 0.3f);
    }
    RunSeconds(0.3f);
    EXPECT_EQ(Money(), beforeLoot + 200);
    walkUpToTheMachine();
    EXPECT_THAT(MessageOnScreen(), StartsWith("自动取款机坏了，等一下59分 "));
    EXPECT_EQ(Money(), beforeLoot + 200);

    // Broken across a restart, and whole once its repair time is over.
    comeBackAfter(50min);
    walkUpToTheMachine();
    EXPECT_THAT(MessageOnScreen(), StartsWith("自动取款机坏了，等一下"));
    comeBackAfter(25min + 61min);
    const int beforeRepaired = Money();
    walkUpToTheMachine();
    EXPECT_EQ(Money(), beforeRepaired + 300);
}

TEST_F(Playthrough, SecretTargets) {
    Own(kPistol, 200);
    EnterCity();
    std::optional<AnalyticsWatch> analytics(std::in_place);
    TakeFromPanel({"Pistols", "Pistol"});
    std::vector<Ref<ShootingAch>> targets = FindAllByType<ShootingAch>(Inactive::Include);
    ASSERT_EQ(targets.size(), 15u);
    std::ranges::sort(targets, {}, [](const Ref<ShootingAch>& target) { return target->id; });

    const auto shoot = [&](int id) {
        SCOPED_TRACE(fmt::format("target {}", id));
        const Object& target = targets[id]->Owner();
        player.PlaceAt(places::kSecretTargetVantages[id]);
        RunSeconds(0.3f);
        hands.Hold(Key::MouseRight);
        for (int shot = 0; shot < 4 && target.IsActive(); ++shot) {
            player.AimAt(target.Position() + kUp * 0.75f);
            hands.Press(Key::MouseLeft);
            RunSeconds(0.5f);
        }
        hands.Lift(Key::MouseRight);
        EXPECT_FALSE(target.IsActive());
        // He shot from where he stood: he has not dropped off a ledge meanwhile.
        RunSeconds(0.5f);
        EXPECT_LT(Distance(player.Position(), places::kSecretTargetVantages[id].position), 0.5f);
    };
    const int startMoney = Money();
    player.PlaceAt(places::kSecretTargetVantages[0]);
    player.AimAt(targets[0]->Owner().Position() + kUp * 0.75f);
    Photograph("secret-target");
    shoot(0);
    EXPECT_EQ(MessageOnScreen(), "1/15");
    EXPECT_EQ(analytics->Count("Found_FIRST_secret_target"), 1);
    Photograph("secret-target-found");

    // Found targets stay gone after a restart, and the count goes on from the store.
    Relaunch();
    EnterCity();
    analytics.emplace();
    TakeFromPanel({"Pistols", "Pistol"});
    targets = FindAllByType<ShootingAch>(Inactive::Include);
    std::ranges::sort(targets, {}, [](const Ref<ShootingAch>& target) { return target->id; });
    EXPECT_FALSE(targets[0]->Owner().IsActive());
    for (int id = 1; id < 15; ++id) {
        shoot(id);
        RunSeconds(3.2f);
    }
    EXPECT_EQ(save::kSecretTargetsFound.Get(), 15);
    EXPECT_EQ(analytics->Count("Found_HALF_secret_targets"), 1);
    EXPECT_EQ(analytics->Count("Found_15_secret_targets"), 1);
    EXPECT_EQ(Money(), startMoney + 100000);
}

}  // namespace
