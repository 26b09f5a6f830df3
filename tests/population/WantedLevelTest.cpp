// The wanted level on its own, with kills and sightings reported by hand.

#include "game/HubTest.h"

namespace Corvane {
namespace {

constexpr int kRadioLines = 5;

/// What a level gives the police and leaves of the street.
struct LevelEffect {
    int police;
    int cars;
    int weapon;
    int extraMetres;
    int humans;
    int vehicles;

    bool operator==(const LevelEffect&) const = default;
};

void PrintTo(const LevelEffect& l, std::ostream* out) {
    *out << "{" << l.police << ", " << l.cars << ", " << l.weapon << ", " << l.extraMetres << ", "
         << l.humans << ", " << l.vehicles << "}";
}

class WantedLevel : public HubTest {
protected:
    WantedLevel() {
        // Line n lasts n + 1 seconds, so even the longest is over five seconds after it starts.
        for (int line = 0; line < kRadioLines; ++line)
            audio->policeRadio.push_back(Silence(1.0f + line));
        audio->policeSiren = audio->action->Owner().AddChild("Siren").Add<SoundSource>();
        audio->policeSiren->SetClip(Silence(1));
        audio->policeSiren->loop = true;
        // The police raise this event in two ways. With a list, each listener adds whether it sees
        // the player; with null, the chase is called off, which is counted here.
        police->inSightEvent.Add(*police, [this](std::vector<bool>* vis) {
            if (vis) {
                vis->push_back(seen);
            } else {
                ++callsOff;
            }
        });
        RunFrames();
    }

    LevelEffect Now() const {
        return {police->maxPolice,    police->maxPoliceCars, police->hashWeapon,
                police->plusShootDis, city->maxHumans,       city->maxVehicles};
    }

    bool Says(int line) const { return audio->action->IsPlaying(audio->policeRadio.at(line)); }
    int SaysAnything() const {
        return static_cast<int>(std::ranges::count_if(audio->policeRadio, [this](const auto& clip) {
            return audio->action->IsPlaying(clip);
        }));
    }

    void Kill(int count) {
        police->Killing(count);
        RunFrames();
    }

    /// How long the present level lasts.
    float SecondsUntilFall() {
        const int stars = police->stars;
        int frames = 0;
        while (police->stars == stars && frames < 3600) {
            RunFrames();
            ++frames;
        }
        return static_cast<float>(frames) * Clock::kStepSeconds;
    }

    bool seen = false;
    int callsOff = 0;
};

TEST_F(WantedLevel, RisesByEnoughKillsAndFallsOneStarAtATimeOutOfSight) {
    // 8 people and 8 cars on the street at the start.
    const LevelEffect up[]{
        {1, 0, 1, 0, 8, 8}, {4, 1, 1, 0, 4, 4}, {5, 1, 6, 3, 2, 0}, {6, 1, 10, 6, 0, 0}};
    for (int stars = 1; stars <= 4; ++stars) {
        // The first two stars take one kill each, the third takes two and the fourth three. At
        // stars = 4 this reports 4 - 2 = 2 kills, which must leave three stars, and the single
        // kill below completes the step.
        if (stars > 2) {
            Kill(stars - 2);
            EXPECT_EQ(police->stars, stars - 1) << "one kill short";
        }
        Kill(1);
        ASSERT_EQ(police->stars, stars);
        EXPECT_EQ(Now(), up[stars - 1]) << stars;
        EXPECT_TRUE(Says(stars - 1));
        EXPECT_TRUE(police->UIStars[stars - 1]->IsIn("PlusStar"));
    }
    EXPECT_TRUE(audio->policeSiren->IsPlaying());
    Kill(5);
    EXPECT_EQ(police->stars, 4);

    // Seen, he keeps them all.
    seen = true;
    // Twice as long as the slowest fall, which takes 15 seconds.
    RunSeconds(30);
    EXPECT_EQ(police->stars, 4);
    seen = false;

    // Indexed by the stars that remain, so it starts at zero. A fall to one star leaves two
    // police, where the rise to one star gave one; the entries for two and three stars match those
    // of the rise.
    const LevelEffect down[]{
        {0, 0, 1, 0, 8, 8}, {2, 0, 1, 0, 8, 8}, {4, 1, 1, 0, 4, 4}, {5, 1, 6, 3, 2, 0}};
    // Each pair holds the stars left after a fall and the seconds that the level above it lasted:
    // four stars last 10 seconds before they become three, and a single star lasts 15.
    for (const auto [stars, seconds] : {std::pair{3, 10.f}, {2, 10.f}, {1, 10.f}, {0, 15.f}}) {
        EXPECT_NEAR(SecondsUntilFall(), seconds, 0.05f) << stars;
        ASSERT_EQ(police->stars, stars);
        EXPECT_EQ(Now(), down[stars]) << stars;
        EXPECT_TRUE(police->UIStars[stars]->IsIn("MinusStar"));
        EXPECT_EQ(SaysAnything(), stars == 0 ? 1 : 0);
    }
    EXPECT_TRUE(Says(4));
    EXPECT_FALSE(audio->policeSiren->IsPlaying());
    EXPECT_EQ(callsOff, 1);
}

TEST_F(WantedLevel, AKillRefreshesTheTimerOfTheLevelItWasCommittedAt) {
    Kill(1);
    RunSeconds(10);
    // This comes 10 seconds into the 15 of one star. Had the kill not refreshed the timer, about 5
    // seconds would be left.
    Kill(1);
    ASSERT_EQ(police->stars, 2);
    // Fifteen seconds, as at one star, not ten.
    EXPECT_NEAR(SecondsUntilFall(), 15, 0.05f);
}

TEST_F(WantedLevel, FrozenLevelsStillFallAndDeathClearsThemSilently) {
    police->canStars = false;
    Kill(1);
    EXPECT_EQ(police->stars, 0);
    police->canStars = true;
    police->PlusStar(1);
    police->canStars = false;
    // The kill adds no star while levels are frozen, but the one star already there keeps its
    // timer and still falls.
    Kill(1);
    EXPECT_EQ(police->stars, 1);
    EXPECT_NEAR(SecondsUntilFall(), 15, 0.05f);

    police->canStars = true;
    // One, one and two kills are exactly what the first three stars cost.
    for (int kills : {1, 1, 2}) Kill(kills);
    ASSERT_EQ(police->stars, 3);
    RunSeconds(5);  // The last radio line has died away.
    police->MinusStar(police->stars, false);
    EXPECT_EQ(police->stars, 0);
    EXPECT_EQ(Now(), (LevelEffect{0, 0, 1, 0, 8, 8}));
    // This includes the fourth star, which was not gained here.
    for (const Ref<Animator>& star : police->UIStars) EXPECT_TRUE(star->IsIn("MinusStar"));
    EXPECT_EQ(SaysAnything(), 0);
    EXPECT_FALSE(audio->policeSiren->IsPlaying());
    // With no stars left to lose, even a call that passes true plays no line and does not take the
    // count below zero.
    police->MinusStar(1, true);
    EXPECT_EQ(SaysAnything(), 0);
    EXPECT_EQ(police->stars, 0);
}

}  // namespace
}  // namespace Corvane
