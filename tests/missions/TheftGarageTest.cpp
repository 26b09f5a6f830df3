#include "game/HubTest.h"
#include "missions/garage/TheftTimer.h"

namespace {

using namespace Corvane;

/// A garage with its door, gate, sign and exit, beside the city's managers.
class TheftGarageTest : public HubTest {
protected:
    TheftGarageTest() {
        Build([this](Object& root) {
            Object& site = root.AddChild("Garage");
            garage = site.Add<TheftTimer>();
            garage->door = site.AddChild("Door").Add<Animator>(
                MakeController({.parameters = {"up"}, .layers = {{.states = {{"Still"}}}}}));
            garage->boxGate = site.AddChild("Box gate");
            garage->triggerGate = site.AddChild("Gate");
            garage->canvas = site.AddChild("Sign");
            garage->textTimer = garage->canvas->AddChild("Time").Add<Text>();
            garage->canvas->SetActive(false);
            garage->playerPos = site.AddChild("Exit", Vec3{20, 0, 4});
        });
        profile->Init(true, false);
        RunFrames(2);
    }

    Object& Vehicle(std::string name) {
        return Build([](Object&) {}).AddChild(std::move(name));
    }

    Ref<TheftTimer> garage;
};

TEST_F(TheftGarageTest, PaysOnceClearsTheStarsAndShutsForTheCooldown) {
    police->PlusStar(2);
    ASSERT_EQ(police->stars, 2);
    const Ref<Object> first = Vehicle("Stolen car");
    const Ref<Object> second = Vehicle("Second car");

    garage->SellCar(1, first);
    garage->SellCar(1, second);
    EXPECT_EQ(police->stars, 0);
    EXPECT_TRUE(garage->sell);
    EXPECT_EQ(profile->money, 0);

    RunSeconds(1.1f);
    EXPECT_EQ(profile->money, 1500);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_NEAR(Distance(hero->Owner().Position(), Vec3{20, 0, 4}), 0, 0.01f);
    EXPECT_FALSE(garage->triggerGate->IsActive());
    EXPECT_TRUE(garage->boxGate->IsActive());
    EXPECT_FALSE(garage->door->GetBool("up"));
    EXPECT_EQ(save::kMoney.Get(), 1500);

    RunSeconds(0.2f);
    EXPECT_FALSE(garage->sell);
    garage->SellCar(0, second);
    RunSeconds(1.3f);
    EXPECT_EQ(profile->money, 3000) << "a later vehicle is bought";
}

TEST_F(TheftGarageTest, CountdownReadsMinutesAndSecondsThenReopens) {
    garage->Start(garage->Timer());
    RunFrames(1);
    EXPECT_TRUE(garage->canvas->IsActive());
    EXPECT_EQ(garage->textTimer->GetText(), "2:59");
    garage->timer = 59.5f + Clock::kStepSeconds;
    RunFrames(1);
    EXPECT_EQ(garage->textTimer->GetText(), "0:59");

    garage->triggerGate->SetActive(false);
    RunSeconds(59.4f);
    EXPECT_FALSE(garage->triggerGate->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(garage->triggerGate->IsActive());
    EXPECT_FALSE(garage->canvas->IsActive());
    EXPECT_EQ(garage->timer, 0);
}

}  // namespace
