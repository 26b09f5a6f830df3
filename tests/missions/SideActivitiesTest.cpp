/*
 * Checks a cash machine's waits, stored times and breaking, and the counting of secret targets.
 * The calendar reads the fixture's own now, so a test passes hours by adding to it. The machine
 * takes up its stored times in Init, and RunFrames lets it notice that a wait is over.
 */
#include "game/HubTest.h"
#include "missions/cash/ATM.h"
#include "missions/secrets/ShootingAch.h"
#include "platform/core/Calendar.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class CashMachineTest : public HubTest {
protected:
    CashMachineTest() {
        // The source reads a member of this fixture, so the destructor has to take it away before
        // the fixture is gone.
        Calendar::SetSource([this] { return now; });
        machine = Object::Create("Cash machine").Add<ATM>();
        machine->atm = Object::Create("Intact");
        machine->brokenATM = Object::Create("Broken");
        machine->ID = 1;
        profile->Init(true, false);
    }
    ~CashMachineTest() override { Calendar::SetSource({}); }

    /// The calendar's ticks so far from now, as the store holds them.
    static std::string Ticks(Calendar::Tick from = {}) {
        return std::to_string(Calendar::Ticks() + from.count());
    }

    Calendar::Time now = Calendar::Time{std::chrono::local_days{2027y / 6 / 15}} + 10h;
    Ref<ATM> machine;
};

TEST_F(CashMachineTest, RemainingTimeReadsAsMinutesAndSeconds) {
    const std::tuple<int, float, std::string> cases[] = {
        {0, 3599.7f, "59分 59秒"}, {0, 65, "01分 05秒"},    {1, 545, "09分 05秒"},
        {1, 4200, "70分 00秒"},    {1, -0.5f, "00分 00秒"}, {2, 545, ""}};
    for (const auto& [id, seconds, text] : cases) {
        // Both waits get the same value, so the ID decides only whether there is a text: 0 and 1
        // give one, 2 gives none.
        machine->secDest = machine->secCash = seconds;
        // Fractions are cut off, not rounded: 3599.7 s is 59 minutes and 59 seconds. Minutes run
        // on past an hour, and a negative time reads as zero.
        EXPECT_EQ(machine->CheckTime(id), text) << id << " " << seconds;
    }
}

TEST_F(CashMachineTest, StoredTimesThatAreNotNumbersMeanNever) {
    for (const char* stored : {"abc", "12x", "-5", "", "99999999999999999999999"}) {
        save::LastCash(1).Set(stored);
        save::CashMachineBroken(1).Set(stored);
        machine->Init();
        EXPECT_FALSE(machine->cashes) << stored;
        EXPECT_FALSE(machine->destroy) << stored;
        EXPECT_TRUE(machine->atm->IsActiveSelf());
    }
    // A payout a minute ago, and one in the future after the clock was set back.
    save::LastCash(1).Set(Ticks(-1min));
    save::CashMachineBroken(1).Set(Ticks(1h));
    machine->Init();
    EXPECT_TRUE(machine->cashes);
    // One of the ten minutes has passed: 600 - 60 = 540.
    EXPECT_FLOAT_EQ(machine->secCash, 540);
    EXPECT_TRUE(machine->destroy);
    // The break lies an hour ahead, which adds to the repair time instead of shortening it: 3600 +
    // 3600 = 7200.
    EXPECT_FLOAT_EQ(machine->secDest, 7200);
    EXPECT_FALSE(machine->atm->IsActiveSelf());
    EXPECT_TRUE(machine->brokenATM->IsActiveSelf());
}

TEST_F(CashMachineTest, BreaksAtItsHealthOnceAndKeepsThePayoutWaitThroughTheRepair) {
    machine->Init();
    machine->hp = machine->curHP = 50;
    machine->ATMMessage();
    EXPECT_TRUE(machine->cashes);
    EXPECT_EQ(save::LastCash(1).Get(), Ticks());

    machine->HitATM(20);
    // 20 and 30 use up the 50 points exactly, which is enough to break it.
    machine->HitATM(30);
    EXPECT_TRUE(machine->destroy);
    EXPECT_EQ(police->stars, 1);
    EXPECT_EQ(save::CashMachineBroken(1).Get(), Ticks());
    machine->HitATM(100);
    EXPECT_EQ(police->stars, 1) << "a broken machine counted a hit";

    // Repaired before the payout wait is over, it still refuses; past it, it pays.
    now += 3601s;
    // Set before the frames run: 3601 s have passed, short of 3700, and 100 s more make 3701.
    machine->waitCash = 3700;
    RunFrames(2);
    EXPECT_FALSE(machine->destroy);
    EXPECT_FLOAT_EQ(machine->curHP, 50);
    EXPECT_TRUE(machine->cashes);
    now += 100s;
    RunFrames(2);
    EXPECT_FALSE(machine->cashes);
}

TEST_F(HubTest, ASecretTargetCountsOnceHoweverOftenItIsHit) {
    profile->Init(true, false);
    // One short of the full fifteen, so the first shot completes the set and the second must
    // change nothing.
    save::kSecretTargetsFound.Set(14);
    auto& target = Object::Create("Target").Add<ShootingAch>();
    target.id = 3;
    target.Shoot();
    target.Shoot();
    EXPECT_EQ(save::kSecretTargetsFound.Get(), 15);
    EXPECT_EQ(profile->money, 100000);
    EXPECT_FALSE(target.Owner().IsActiveSelf());
    EXPECT_EQ(Message(), "15/15");
}

}  // namespace
}  // namespace Corvane
