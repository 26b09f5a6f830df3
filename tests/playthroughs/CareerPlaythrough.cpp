#include <set>

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/MissionTimer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "playthroughs/Jobs.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

constexpr float kLoadSeconds = 30;
constexpr int kMissionCount = 6;
/// Rounds of the carbine that he wants for the snipers: the carbine comes with one magazine.
constexpr int kRoundsForSnipers = 90;
/// What the shop asks for the carbine, and for a refill once he has it.
constexpr int kCarbinePrice = 2400;
constexpr int kCarbineRefillPrice = 170;

bool OnTheStreet() {
    return GameManager::instance && FindOnScreen("On foot");
}

/// The start points that stand in the city.
std::vector<Ref<MissionTimer>> OpenStarts() {
    std::vector<Ref<MissionTimer>> open;
    for (const Ref<MissionTimer>& start : GameManager::instance->missions)
        if (start && start->Owner().IsActive()) open.push_back(start);
    return open;
}

/// The start point whose icon the minimap draws red: the one that the player has still to win.
Ref<MissionTimer> MarkedStart() {
    const Ref<Minimap> map = Minimap::Inst();
    for (const Ref<MissionTimer>& start : OpenStarts()) {
        const Ref<Object> icon = map->IconOf(Ref<Object>{start->Owner()});
        if (!icon) continue;
        const auto sprites = icon->GetAllInChildren<SpriteRenderer>();
        if (sprites.empty()) continue;
        const Color tint = sprites.front()->color;
        if (tint.r > 0.8f && tint.g < 0.5f && tint.b < 0.5f) return start;
    }
    return nullptr;
}

content::Place PlaceOf(const MissionTimer& start) {
    return {start.Owner().Position(), start.Owner().EulerAngles().y};
}

/// What the mission pays, as its record says: a player without a connection is offered no
/// doubling.
int RewardOf(RepeatMissions kind, int id) {
    const RepeatMissionManager& runner = *RepeatMissionManager::inst;
    const auto of = [id](const auto& records) {
        for (const auto& record : records)
            if (record.ID == id) return record.money;
        return -1;
    };
    switch (kind) {
        case RepeatMissions::BattleHelic: return of(runner.missions_BattleHelic);
        case RepeatMissions::Tanks: return of(runner.missions_Tanks);
        case RepeatMissions::Snipers: return of(runner.missions_Sniper);
        case RepeatMissions::ItemsOnRoof: return of(runner.missions_Items);
        case RepeatMissions::Platforming: return of(runner.missions_Platforming);
        case RepeatMissions::Jetpack: return of(runner.missions_Jetpack);
        case RepeatMissions::None: break;
    }
    return -1;
}

int Rounds(int weaponId) {
    int rounds = 0;
    return PlayerManager::inst->HaveWeapon(weaponId, rounds) ? rounds : -1;
}

// One new player, from the first launch, through every mission in the order in which the city
// opens them, paying for what he needs with what the game pays him.
TEST_F(Playthrough, Career) {
#ifdef __SANITIZE_ADDRESS__
    // Some minutes of play under the sanitizers: the release build proves it, and the sanitizers
    // meet each mission in its own playthrough.
    GTEST_SKIP() << "left to the release build";
#endif
    const auto arrive = [&] {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return OnScreen("Your privacy"); }, kLoadSeconds))
            << "no privacy panel on the first launch";
        hands.TapText("Decline");
        ASSERT_TRUE(RunUntil([] { return OnScreen("新游戏"); }, kLoadSeconds));
        hands.TapText("新游戏");
        ASSERT_TRUE(RunUntil(OnTheStreet, kLoadSeconds));
        ASSERT_TRUE(RunUntil([] { return OnScreen("Let's go"); }, 10)) << "no welcome";
        RunSeconds(1);
        hands.TapText("Let's go");
        ASSERT_TRUE(RunUntil([] { return OnScreen("Take"); }, 5)) << "no daily gift";
        hands.TapText("Take");
        RunSeconds(2);
    };
    // He quits, and starts the program again.
    const auto comeBack = [&] {
        Relaunch();
        StartGame();
        ASSERT_TRUE(RunUntil([] { return OnScreen("继续"); }, kLoadSeconds));
        hands.TapText("继续");
        ASSERT_TRUE(RunUntil(OnTheStreet, kLoadSeconds));
        RunSeconds(1);
    };
    // Whatever the mission needs, bought with what he has earned.
    const auto prepare = [&](RepeatMissions kind) {
        if (kind != RepeatMissions::Snipers) return;
        // Nothing that he owns reaches a man on a roof across the square.
        for (int buy = 0; buy < 4 && Rounds(weapon_id::kM16) < kRoundsForSnipers; ++buy) {
            const bool owned = Rounds(weapon_id::kM16) >= 0;
            ASSERT_NO_FATAL_FAILURE(DriveFares(owned ? kCarbineRefillPrice : kCarbinePrice));
            // A walker run down on the way: the shop is shut to him until the stars go out.
            ASSERT_TRUE(LoseThePolice()) << "the police never lose him";
            ASSERT_NO_FATAL_FAILURE(BuyInCity("Rifles", "Carbine"));
        }
        ASSERT_GE(Rounds(weapon_id::kM16), kRoundsForSnipers);
    };
    const auto win = [&](RepeatMissions kind) {
        switch (kind) {
            case RepeatMissions::ItemsOnRoof: ASSERT_NO_FATAL_FAILURE(HuntDiamonds()); break;
            case RepeatMissions::Platforming: ASSERT_NO_FATAL_FAILURE(CrossTheCourse()); break;
            case RepeatMissions::Jetpack: {
                float leastLeft = 0;
                ASSERT_NO_FATAL_FAILURE(FlyTheRings(leastLeft));
                break;
            }
            case RepeatMissions::Snipers: ASSERT_NO_FATAL_FAILURE(ShootTheSnipers()); break;
            case RepeatMissions::BattleHelic:
                GatherTheParkMagazines();
                TakeFromPanel({"Light", "Carbine"});
                ASSERT_NO_FATAL_FAILURE(FightTheGunship());
                break;
            case RepeatMissions::Tanks:
                PickUpTheDepotLaunchers();
                ASSERT_NO_FATAL_FAILURE(DestroyTheTanks());
                break;
            case RepeatMissions::None: FAIL() << "a start point offers no mission";
        }
    };
    // Until the win is paid, saved and the game runs again.
    const auto awaitTheWin = [&](int reward, int moneyBefore) {
        const RepeatMissionManager& runner = *RepeatMissionManager::inst;
        ASSERT_TRUE(RunUntil([&] { return !runner.missionOn; }, 30)) << "the mission never ends";
        ASSERT_TRUE(RunUntil([] { return Clock::Scale() == 1; }, 15)) << "the game stays frozen";
        RunSeconds(2);
        EXPECT_EQ(Money(), moneyBefore + reward);
        EXPECT_EQ(save::kMoney.Get(), Money()) << "the reward is not saved";
    };

    ASSERT_NO_FATAL_FAILURE(arrive());
    EXPECT_EQ(Money(), 200) << "the first day's gift";
    std::set<RepeatMissions> won;
    for (int step = 0; step < kMissionCount; ++step) {
        SCOPED_TRACE(fmt::format("mission {}", step + 1));
        ASSERT_EQ(OpenStarts().size(), static_cast<std::size_t>(step + 1))
            << "each win opens one more start point";
        const Ref<MissionTimer> next = MarkedStart();
        ASSERT_TRUE(next) << "the map marks no start point as the next";
        const RepeatMissions kind = next->missionName;
        ASSERT_FALSE(won.contains(kind)) << "the map marks a mission already won";
        ASSERT_NO_FATAL_FAILURE(prepare(kind));

        ASSERT_TRUE(LoseThePolice()) << "the police never lose him";
        const int before = Money();
        TakeMission(PlaceOf(*next));
        ASSERT_TRUE(RepeatMissionManager::inst->missionOn);
        ASSERT_NO_FATAL_FAILURE(win(kind));
        ASSERT_NO_FATAL_FAILURE(awaitTheWin(RewardOf(kind, next->mis_ID), before));
        won.insert(kind);
        Photograph(fmt::format("career-won-{}", step + 1));
        EXPECT_GT(next->TimeLeft(), 0) << "the start point just won does not count down";
        std::printf("Mission %d, %s, won for %d, with %d in hand\n", step + 1,
                    next->textMis->Get<Text>()->GetText().c_str(), Money() - before, Money());
        if (step == kMissionCount / 2 - 1) {
            // Half way, he leaves the game, and finds it as he left it.
            const int money = Money();
            ASSERT_NO_FATAL_FAILURE(comeBack());
            EXPECT_EQ(Money(), money);
            EXPECT_EQ(OpenStarts().size(), static_cast<std::size_t>(step + 2));
        }
    }
    EXPECT_EQ(MarkedStart(), nullptr) << "a start point is still marked after the last";

    // Everything that he has won is there when he comes back.
    const int money = Money();
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_EQ(Money(), money);
    EXPECT_GE(Rounds(weapon_id::kM16), 0) << "the carbine he bought is gone";
    EXPECT_EQ(OpenStarts().size(), static_cast<std::size_t>(kMissionCount));
    EXPECT_EQ(MarkedStart(), nullptr);
}

}  // namespace
