#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"
#include "platform/online/LocalGameServices.h"
#include "services/rating/RateGameTimer.h"
#include "services/social/GameServiceIds.h"

namespace lab {
namespace {

/// A local player with some of his city behind him.
void SignInSomeone(Studio& studio, const std::filesystem::path& folder) {
    // Emptied first, so that results kept from an earlier run don't show up in the pictures.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto client = std::make_shared<LocalGameServices>(folder);
    GameServices::SetClient(client);
    client->SignIn(nullptr);
    // Waits out the sign-in with 0.2 seconds to spare, so the results below are reported for a
    // signed-in player.
    studio.RunSeconds(LocalGameServices::kSignInSeconds + 0.2f);
    for (const auto id :
         {GameServiceIds::achievement_no_police, GameServiceIds::achievement_taxi_driver})
        client->ReportProgress(id, 100, nullptr);
    client->ReportScore(GameServiceIds::leaderboard_total_mileage, 37, nullptr);
    client->ReportScore(GameServiceIds::leaderboard_ruthless, 214, nullptr);
}

void ShootServices(Studio& studio) {
    const auto shoot = [&](std::string_view name) {
        studio.RunSeconds(0.4f);
        studio.Shoot(fmt::format("services-{}-{}", name, Screen::Size().x));
    };
    const auto press = [&](Key key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        studio.RunFrames(3);
    };
    EnterCity(studio);
    SignInSomeone(studio, std::filesystem::temp_directory_path() / "corvane-lab-services");
    press(Key::M);
    shoot("pause");
    GameServices::Client().Show(ServicesScreen::Achievements);
    shoot("achievements");
    press(Key::Escape);
    GameServices::Client().Show(ServicesScreen::Leaderboards);
    shoot("leaderboards");
    // Two presses: one leaves the leaderboards, the other the pause menu beneath them.
    press(Key::Escape);
    press(Key::Escape);
    RateGameTimer::inst->ratePause->SetActive(true);
    shoot("rate");
}

const Subject kServices{"screens-services", ShootServices};
const Subject kSmallServices{"small-services", ShootServices, {854, 480}};
const Subject kWideServices{"wide-services", ShootServices, {2560, 1080}};

}  // namespace
}  // namespace lab
